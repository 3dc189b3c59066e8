-- What moves in the background and harms nobody.
local effects = require "prefabs.effects"
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"

local decor = {}

decor.waterfall = piece.helper("waterfall", "at up width height colour", function(level, o)
  local width, height, at = o.width or 4, o.height or 30, level:spot(o, 0)
  local depth = level.land:height_at(at[1]) and 0 or 3.6
  return { name = "Waterfall", position = { at[1], at[2] - depth }, children = {
    { name = "Water", position = { -width / 2, 0 }, components = {
      { "TiledSprite", picture = "props/works/waterfall", size = { width, height + depth },
        colour = o.colour or level.theme.hour.light, order = depth > 0 and order.ground - 4 or order.scenery - 1 },
      { "Waterfall", speed = 2.5 },
    } },
    { name = "Spray", components = { { "Particles", picture = "effects/particles/puff", order = order.ground - 1,
      rate = 14, loop = true, prewarm = true, area = { width, 0.4 }, life = { 0.5, 0.9 }, speed = { 1, 4 }, spread = 120,
      size = { 0.6, 1.2 }, sizes = { 0.6, 1.3 }, colours = { "#e8f6ffb0", "#e8f6ff00" } } } },
  } }
end)

decor.fan = piece.helper("fan", "at up on size speed", function(level, o)
  return parts.drawn("Fan", "mission/fan_housing", {
    position = level:spot(o, 6), scale = o.size, order = order.structures + 5,
    children = { parts.drawn("Blades", "works/fan", { order = order.structures + 6,
      components = { { "Spiner", speed = { 0, 0, o.speed or 260 } } } }) },
  })
end)

--- Flames and smoke behind the fighters.
decor.blaze = piece.helper("blaze", "at up on size", function(level, o)
  return { name = "Blaze", position = level:spot(o),
    components = { { "Group", order = order.structures + 15, alpha = 0.85 } },
    children = { effects.fire { size = o.size }, effects.smoke { at = { 0, 2 }, size = 1.4 * (o.size or 1) } } }
end)

local bank_width = 32

local function bank(colour, layer, extent)
  return parts.merge({ "TiledSprite", picture = "props/mission/mist", colour = colour or "#ffffff60", order = layer },
    extent)
end

--- Mist along the ground of the whole level: a bank that drifts behind the fighters, and one that lies before them.
decor.mist = piece.helper("mist", "up colour", function(level, o)
  local y, near = o.up or 0, {}
  for number = 1, 5 do
    near[number] = { name = "Bank", position = { level.start + (number - 3) * bank_width, 0 }, children = {
      { name = "Mist", position = { -bank_width * 1.5, y - 3 },
        components = { bank(o.colour, order.foreground, { size = { bank_width, 0 } }) } },
    } }
  end
  return {
    { name = "FarMist", position = { 0, y - 0.5 }, components = {
      bank(o.colour, order.scenery + 5, { endless = true }),
      { "BackgroundMoveScript2", scrollSpeed = 0.7, scrollOffset = bank_width },
    } },
    { name = "NearMist", children = near, components = {
      { "BackgroundMoveScript", scrolling = true, paralax = true, paralaxSpeed = -0.25, backgroundSize = bank_width },
    } },
  }
end)

return decor
