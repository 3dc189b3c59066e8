-- Melt Works: four islands and some hanging girders over molten iron. Every crossing is a jump, and every fall costs
-- a point. A rocket launcher lies on the small girder under the ladle.
local effects = require "prefabs.effects"
local ground = require "prefabs.kit.ground"
local order = require "prefabs.order"

local flat, pit = ground.flat, ground.pit
local site = require "prefabs.match.arenas.site"(require("prefabs.themes").foundry.burning, {
  flat(20), pit(7, true), flat(19), pit(24, true), flat(19), pit(7, true), flat(20),
})

local surface = -3.4

-- A second skin of melt in front of the fighters, who sink behind it, and the heat that rises from it.
local function melt(gap)
  local width, middle = gap.right - gap.left, (gap.left + gap.right) / 2
  local function sheet(top, bottom, top_colour, bottom_colour, layer)
    return { name = "Melt", components = { {
      "Shape", order = layer, colours = { top_colour, top_colour, bottom_colour, bottom_colour },
      points = { { gap.left, top }, { gap.right, top }, { gap.right, bottom }, { gap.left, bottom } },
    } } }
  end
  return {
    sheet(surface + 7, surface, "#ff8a3000", "#ff8a3090", order.ground - 1),
    sheet(surface - 1.8, -16, "#e8602a", "#8a2420", order.shots - 2),
    site.tiles("props/works/melt", { gap.left, surface - 2 }, { width, 0 },
      { scroll = { 0.8, 0 }, order = order.shots - 1 }),
    { name = "Spits", position = { middle, surface }, components = { {
      "Particles", picture = "effects/particles/dot", loop = true, prewarm = true, rate = width / 2,
      area = { width - 2, 0 }, life = { 0.6, 1.2 }, speed = { 4, 10 }, spread = 24, gravity = 12, size = { 0.2, 0.45 },
      order = order.shots - 3, colours = { "#ffe9a0", "#ffb050", "#ff8a3000" },
    } } },
  }
end

local function ladle(x, y)
  local stream = x + 1.6
  return {
    site.tiles("world/building/chain", { x - 3.3, y + 9.8 }, { 0, 20 }, { order = order.structures - 2 }),
    site.dressing("ladle", { x, y }),
    site.tiles("arenas/landmarks/pour", { stream - 0.72, surface - 1 }, { 0, y - surface - 0.4 },
      { scroll = { 0, -14 }, order = order.ground - 2 }),
    effects.glow { at = { x - 1, y + 5 }, colour = "#ff8a30", size = 3, opacity = 0.5, order = order.structures },
    effects.glow { at = { stream, surface }, colour = "#ffb050", size = 3, order = order.shots },
  }
end

local function girder(x, y, width)
  return {
    site.platform { at = { x, 0 }, height = y, width = width, hanging = true },
    site.tiles("arenas/landmarks/kerb", { x - width / 2, y - 0.56 }, { width, 0 }, { order = order.structures + 12 }),
  }
end

local objects = {
  site.landscape {
    seed = 3, gap = 1.5, clear = { { 0, 15 }, { 101, 116 } }, landmarks = { { "furnace", 36.5 }, { "robot_arm", 82 } },
  },
  site.building { at = 4, width = 10, height = 21 }, site.building { at = 112, width = 10, height = 21 },
  girder(58, 2, 10),
  girder(24, 7, 13), girder(92, 7, 13),
  girder(41, 14, 13), girder(75, 14, 13),
  girder(23, 21, 11), girder(93, 21, 11), girder(58, 21, 9),
  ladle(64.5, 24),
  site.cover { at = 41, kind = "steel_crate" }, site.cover { at = 75, kind = "steel_crate" },
  site.sign { at = 44.5, kind = "pit" }, site.sign { at = 71.5, kind = "pit" },
}
for _, gap in ipairs(site.land.gaps) do objects[#objects + 1] = melt(gap) end

return site.arena {
  name = "Melt Works", top = 50, children = objects,
  spawns = { { 4, 0 }, { 112, 0 }, { 33, 0 }, { 83, 0 }, { 4, 21 }, { 112, 21 }, { 41, 14 }, { 75, 14 } },
  pads = { { 12.5, 0, height = 25 }, { 103.5, 0, height = 25 } },
  weapons = { { 58, 2, "rocket_launcher" }, { 24, 7 }, { 92, 7 }, { 58, 21 } },
  power_ups = { { 23, 21 }, { 93, 21 }, { 37, 0 }, { 79, 0 } },
  -- The dead zone lies well under the surface.
  deadZoneVFX = { name = "Splash", components = { { "Lifetime", seconds = 2 } }, children = {
    effects.goo { at = { 0, 12 + surface }, colour = "#ffb050", size = 2.4, sound = "blasts/napalm" },
    effects.puff { at = { 0, 13 + surface }, colour = "#4a4452" },
  } },
}
