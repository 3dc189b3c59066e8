-- The graveyard's first three arenas. Each has a `layout` for kit.survival, and its own ways in (see ways.lua).
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"

local ground = kit.ground
local grounds = {}

--- A table tomb: one who stands on it is over the crawlers, but not out of reach of a bite.
local function slab(x) return kit.platform { at = x, width = 6, height = 2.2 } end

-- Open turf inside the cemetery gate, with graves on either hand and nothing high to climb.
grounds.gate = {
  arch = ways.haunt(32),
  layout = {
    ground = { ground.flat(64) }, start = 27, scenery_gap = 1.5,
    landmarks = { { "lych_gate", 32 }, { "lantern_post", 5 }, { "yew", 18 }, { "yew", 58, mirrored = true },
      { "headstone", 11.5 }, { "open_grave", 53 } },
    slab(15), slab(47),
  },
}

-- A burial mound in a ring of stones. From its foot the far side is hidden; on its top one is in everybody's sights.
grounds.barrow = {
  tomb = ways.haunt(35),
  layout = {
    ground = { ground.flat(8), ground.climb(16, 3.5), ground.flat(22), ground.climb(16, -3.5), ground.flat(8) },
    start = 27, scenery_gap = 7,
    landmarks = { { "dolmen", 35 }, { "menhir", 25.5 }, { "menhir", 44.5, mirrored = true }, { "menhir", { 16, 1.4 } },
      { "menhir", { 54, 1.4 }, mirrored = true }, { "gibbet", 5 }, { "menhir", 64 } },
  },
}

-- The Legion's mass grave: the dead rise at the bottom, the living hold the rims, and a hoist hangs between them.
grounds.pit = {
  layout = {
    ground = { ground.flat(18), ground.slope(9, -3.5), ground.flat(16), ground.slope(9, 3.5), ground.flat(18) },
    landmarks = { { "coffins", { 30.5, -3.5 } }, { "open_grave", { 39.5, -3.5 } }, { "tape", 14.5 }, { "tape", 55.5 },
      { "dead_cart", 5.5 }, { "gibbet", 60.5, mirrored = true }, { "dead_cart", 67, mirrored = true } },
    kit.platform { at = 35, width = 8, hanging = true },
  },
}

return grounds
