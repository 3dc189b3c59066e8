-- Old Market: an open square with long lines of fire. Roofs climb up from both ends, and two pads throw fighters onto
-- the clock tower, which has a sniper rifle and no cover.
local effects = require "prefabs.effects"
local ground = require "prefabs.kit.ground"
local order = require "prefabs.order"

local site = require "prefabs.match.arenas.site"(require("prefabs.themes").old_town.dusk, { ground.flat(112) })

local stone = site.made_of { wall = "stone_wall", window = "arched_window", rooftop = "urn" }

local function on_roof(piece, x, y) return site.dressing("world/old_town/scenery/" .. piece, { x, y }) end

return site.arena {
  name = "Old Market", top = 50,
  children = {
    site.landscape {
      seed = 7, gap = 2, clear = { { 0, 32 }, { 49, 63 }, { 80, 112 } },
      landmarks = { { "market_stall", 45 }, { "street_lamp", 34 }, { "fountain", 67 }, { "street_lamp", 78 } },
    },
    site.building { at = 8, width = 18, height = 14, blank = true }, site.building { at = 24, width = 14, height = 7 },
    site.building { at = 104, width = 18, height = 14 }, site.building { at = 88, width = 14, height = 7 },
    site.dressing("world/old_town/scenery/market_stall", { 8, 0 }, { order = 5 }),
    site.platform { at = { 30, 7 }, width = 9, height = 7 }, site.platform { at = { 82, 7 }, width = 9, height = 7 },
    on_roof("planter", 3, 14), on_roof("planter", 100, 14), on_roof("bench", 20, 7),

    stone.building { at = 56, width = 12, height = 21 },
    site.platform { at = 56, width = 15, height = 7 }, site.platform { at = 56, width = 25, height = 14 },
    site.tiles("world/building/railing", { 43.5, 14 }, { 25, 0 }),
    site.dressing("belfry", { 56, 21 }, { scale = 1.1, order = 1 }),
    effects.glow { at = { 56, 30.8 }, size = 2.4, opacity = 0.35, order = order.structures + 2 },
    site.garland("bunting", { 34.5, 13.4 }, { 43.5, 13.4 }), site.garland("bunting", { 68.5, 13.4 }, { 77.5, 13.4 }),
    site.garland("lights", { 31, 6.4 }, { 48.5, 6.4 }), site.garland("lights", { 63.5, 6.4 }, { 81, 6.4 }),

    site.cover { at = 45, kind = "sandbags" }, site.crates { at = 91, stack = { 1 } },
    site.crates { at = 18, stack = { 1 } }, site.cover { at = 66, kind = "barrier" },
  },
  spawns = { { 4, 0 }, { 108, 0 }, { 5, 14 }, { 107, 14 }, { 21, 7 }, { 91, 7 }, { 27, 0 }, { 85, 0 } },
  pads = { { 38.5, 0, height = 27 }, { 73.5, 0, height = 27 } },
  guns = { "battle_rifle", "minigun", "plasma_gun", "shotgun", "sniper_rifle" },
  weapons = { { 56, 21, "sniper_rifle" }, { 56, 0 }, { 12, 14 }, { 100, 14 } },
  power_ups = { { 10, 0 }, { 102, 0 }, { 56, 7 }, { 30, 14 }, { 82, 14 } },
}
