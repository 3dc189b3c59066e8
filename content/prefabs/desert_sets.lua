-- Pieces that only the desert's missions use.
local decor = require "prefabs.kit.decor"
local effects = require "prefabs.effects"
local order = require "prefabs.order"
local paints = require "prefabs.themes.paints"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"

local sets = {}

local behind, underfoot = { shadow = 0.22, haze = 0.16 }, { shadow = 0, haze = 0 }

--- One of the desert's pictures, repeated from `o.at` to `o.to` along level ground. `foot` is how far it reaches down.
local function strip(level, o, name, air, layer, foot)
  local picture = { "world/desert/scenery/" .. name, recolour = paints.recolour(level.theme.hour, air) }
  return level:fix { name = "Strip", position = { o.at, level:floor(o.at) - (foot or 0) },
    components = { { "TiledSprite", picture = picture, size = { o.to - o.at, 0 }, order = layer } } }
end

--- The fuel line, which comes out of the ground at `at` and goes back into it at `to`.
sets.pipeline = piece.helper("pipeline", "at to", function(level, o)
  -- Sunk a little, so that it is not taken for a deck.
  local pipe = strip(level, o, "pipeline", behind, order.scenery + 3, 1.4)
  local function bend(x, way)
    return { name = "Bend", position = { x, 0 }, scale = { way, 1 }, components = { { "Sprite",
      picture = { "world/desert/scenery/pipe_bend", recolour = paints.recolour(level.theme.hour, behind) },
      order = order.scenery + 4 } } }
  end
  pipe.children = { bend(0, -1), bend(o.to - o.at, 1) }
  return false
end)

--- The arcade of a courtyard, behind everything else that stands there.
sets.arcade = piece.helper("arcade", "at to", function(level, o)
  strip(level, o, "inn_wall", behind, order.scenery - 2)
  return false
end)

sets.runway = piece.helper("runway", "at to", function(level, o)
  strip(level, o, "runway", underfoot, order.ground + 4, 1.72)
  level:keep_bare((o.at + o.to) / 2, o.to - o.at)
  return false
end)

--- A derrick that burns at its head, well above the flames that can hurt.
sets.burning_well = piece.helper("burning_well", "at", function(level, o)
  local at = level:spot(o)
  local derrick = level:scenery("derrick", at)
  derrick.scale = 0.8
  level:keep_bare(at[1], 7)
  return { derrick, { name = "Gusher", position = at,
    components = { { "Group", order = order.scenery + 1, alpha = 0.85 } },
    children = {
      effects.fire { at = { 0, 10.5 }, size = 1.5 }, effects.fire { at = { 0, 13 }, size = 2.2 },
      effects.smoke { at = { 0, 16 }, size = 3 },
    } } }
end)

--- Stored rockets that blow up one after another at each of the listed x, and harm nobody.
sets.cook_off = piece.helper("cook_off", "", function(level, o)
  local blasts = {}
  for number, x in ipairs(o) do
    local blast = { name = "Blast", active = false, position = level:spot { at = x }, components = { { "Shake3" } },
      children = { effects.big_blast { at = { 0, 3 } }, effects.debris { size = 1.6 },
        level:put(decor.blaze { at = { 0, 1 } }) } }
    blasts[number] = { name = "Fuse", children = { blast },
      components = { parts.when_shown({ { show = ref(blast) } }, 0.45 * number) } }
  end
  return blasts
end)

local sag, rail_height, plank = 0.7, 2.8, 1

--- Planks on ropes across the pit whose middle is `at`. Others can be put `on` it.
sets.rope_bridge = piece.helper("rope_bridge", "at width", function(level, o, item)
  local half, y = o.width / 2, level:floor(o.at)
  local function line(points, width, colour, layer)
    return { name = "Line", components = { { "Ribbon", points = points, width = width, colour = colour,
      order = order.structures + layer } } }
  end
  local function inked(points, width, colour, layer)
    return { line(points, width + 0.16, "#1b1622", layer), line(points, width, colour, layer + 1) }
  end
  local walk, rail, children = {}, {}, {}
  for x = -half, half, plank do
    local droop = sag * (1 - (x / half) ^ 2)
    table.insert(walk, { x, -droop })
    table.insert(rail, { x, rail_height - 2.2 * droop })
    if #walk % 2 == 1 then table.insert(children, line({ walk[#walk], rail[#rail] }, 0.1, "#c9b48c", 0)) end
    if x < half then
      local board = { { x + 0.08, -droop - 0.2 }, { x + plank - 0.08, -droop - 0.2 } }
      table.insert(children, inked(board, 0.36, "#bd8c52", 110))
    end
  end
  for _, x in ipairs { -half - 0.3, half + 0.3 } do
    table.insert(children, inked({ { x, -1 }, { x, rail_height + 0.7 } }, 0.55, "#94663c", 4))
  end
  level.route:deck(o.at, y, o.width)
  level.tops[item] = { x = o.at, y = y, width = o.width }
  level:fix { name = "RopeBridge", tag = "Plat", layer = "Ground", position = { o.at, y },
    components = { { "EdgeCollider", points = walk } },
    children = { children, inked(rail, 0.14, "#c9b48c", 2), line(walk, 0.14, "#c9b48c", 109) } }
  return false
end)

return sets
