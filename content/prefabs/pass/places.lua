-- What is only to look at: lake ice, the dam, and lightning.
local colour = require "prefabs.colour"
local decor = require "prefabs.kit.decor"
local drawn = require "prefabs.pass.drawn"
local order = require "prefabs.order"
local paints = require "prefabs.themes.paints"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"

local places = {}

--- The points of a bank's outline from `left` to `right`.
local function stretch(level, bank, left, right)
  local line = { { left, level:floor(left) } }
  for _, point in ipairs(bank) do
    if left < point[1] and point[1] < right then table.insert(line, point) end
  end
  table.insert(line, { right, level:floor(right) })
  return line
end

--- Turns the ground from `from` to `to` into ice on deep water, which lies open under the bridges.
places.ice = piece.helper("ice", "from to", function(level, o)
  local layer, surface, shelf = order.ground + 2, level:floor(o.from) - 1.1, 16
  local shallow, deep = "#4a78a8", "#14284c"
  local components = { { "Shape", order = layer, colours = { shallow, shallow, deep, deep }, points = {
    { o.from, surface }, { o.to, surface }, { o.to - shelf, surface - 12 }, { o.from + shelf, surface - 12 },
  } } }
  for _, bank in ipairs(level.land.banks) do
    local left, right = math.max(o.from, bank[1][1]), math.min(o.to, bank[#bank][1])
    if left < right then
      local line = stretch(level, bank, left, right)
      table.insert(components, {
        { "Shape", points = { { right, surface - 0.2 }, { left, surface - 0.2 }, table.unpack(line) },
          colour = "#8fb0d0", order = layer },
        { "Ribbon", points = line, width = 3.52, picture = "world/snow/wilds/lake_ice", order = layer },
      })
    end
  end
  return { name = "Ice", components = components }
end)

--- The face of a dam behind the level, from `from` to `to` and up to the height `top`.
places.dam = piece.helper("dam", "from to top", function(level, o)
  local air, layer, bottom = { shadow = 0.3, haze = 0.3 }, order.scenery - 20, level.land.lowest - 4
  local edge = { { o.from, bottom }, { o.from + (o.top - bottom) / 2, o.top }, { o.to, o.top } }
  local railing = { name = "Railing", position = edge[2], components = { { "TiledSprite", order = layer,
    picture = { "world/building/railing", recolour = paints.recolour(level.theme.hour, air) },
    size = { o.to - edge[2][1], 0 } } } }
  return { name = "Dam", children = { railing }, components = {
    { "Shape", points = { { o.to, bottom }, table.unpack(edge) }, order = layer,
      picture = drawn.picture(level, "works/dam_face", air) },
    { "Ribbon", points = edge, width = 0.7, order = layer,
      colour = colour.multiply("#dfe9f4", level.theme.hour.light) },
  } }
end)

--- An outlet `height` (14) up in the dam, and the water that falls from it.
places.sluice = piece.helper("sluice", "at height", function(level, o)
  local height = o.height or 14
  level:keep_bare(o.at, 6)
  return {
    drawn.object(level, "works/sluice", { position = level:spot(o, height - 0.4), order = order.scenery - 2 }),
    level:put(decor.waterfall { at = o.at, width = 4, height = height }),
  }
end)

local bolt = { { 0, 16 }, { -1.5, 11 }, { 0.6, 9.5 }, { -2, 4.5 }, { -0.4, 3.6 }, { -2.6, -2 }, { -1.8, -9 } }
local flicker = { { 0, 0 }, { 0.04, 1 }, { 0.12, 0.3 }, { 0.2, 0.9 }, { 0.7, 0 } }

--- Lightning among the far peaks, here and there, for the whole mission.
function places.lightning()
  local strokes = {}
  for number, stroke in ipairs { { x = 14, every = 7 }, { x = -12, every = 11 }, { x = 3, every = 17 } } do
    local flash = { name = "Flash", active = false, components = {
      { "Group", order = order.sky + 6 }, parts.playing(0.7, false, { alpha = flicker }),
      { "Sprite", picture = "effects/particles/glow", size = { 60, 44 }, colour = "#d8e8ff90" },
      { "Ribbon", points = bolt, width = 0.25, colour = "#ffffff" },
      { "SoundSource", sound = "world/collapse", pitch = 0.55, volume = 0.6, playWhenShown = true },
    } }
    strokes[number] = { name = "Stroke", position = { stroke.x, 2 }, scale = { number % 2 * 2 - 1, 1 },
      children = { flash }, components = { { "Animator", clip = { length = stroke.every, loop = true,
        tracks = { Flash = { shown = { { 0, false }, { stroke.every - 3, true } } } } } } } }
  end
  return { name = "Lightning", components = { { "Parallax", follow = { 1, 1 } } }, children = strokes }
end

return places
