-- The set pieces of the old town of Marren, for the mission kit.
local effects = require "prefabs.effects"
local lift = require "prefabs.kit.lifts"
local order = require "prefabs.order"
local paints = require "prefabs.themes.paints"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"
local story_props = require "prefabs.story.props"

local marren = {}

local function drawn(level, picture, position, layer)
  local recolour = paints.recolour(level.theme.hour, { shadow = 0, haze = 0 })
  return { name = "Look", position = position, components = {
    { "Sprite", picture = { "world/old_town/landmarks/" .. picture, recolour = recolour }, order = layer },
  } }
end

--- The company's helicopter as the opening story leaves it.
marren.wreck = piece.helper("wreck", "at", function(level, o)
  local function scrap(picture, position, rotation, scale)
    return { name = "Scrap", position = position, rotation = rotation, scale = scale, components = { { "Sprite",
      picture = { "enemies/aircraft/" .. picture, recolour = story_props.burnt }, order = order.structures + 10 } } }
  end
  level:keep_bare(o.at, 20)
  return { name = "Wreck", position = level:spot(o), components = { parts.hum("world/fire", 0.6) }, children = {
    scrap("transport", { 0, 1.6 }, -16, { -1, 1 }), scrap("rotor", { 4.6, 1.5 }, 66, 0.8),
    { name = "Flames", components = { { "Group", order = order.structures + 15 } }, children = {
      effects.fire { at = { -2, 2.6 }, size = 1.3 }, effects.fire { at = { 3, 0.1 } },
      effects.smoke { at = { -1.5, 5 }, size = 2.2 },
    } },
  } }
end)

--- A piece of the theme's scenery that stands on a structure: `on_top { "washing", on = house }`.
marren.on_top = piece.helper("on_top", "at on", function(level, o)
  return level:fix(level:scenery(o[1], level:spot(o)))
end)

--- A lift that is a barge, 11 long. It takes a lift's options.
marren.barge = piece.helper("barge", "at to rise speed once", function(level, o)
  return level:put(lift(parts.merge(o, { width = 11, look = drawn(level, "barge", nil, order.ground - 3) })))
end)

local wagon_height, wire_height = 2, 8.7

--- A flat wagon that a tram pushes from `at` to `to` once the hero is on it, along level ground.
marren.tram_ride = piece.helper("tram_ride", "at to speed", function(level, o)
  local look = {
    drawn(level, "flat_wagon", nil, order.structures + 24),
    drawn(level, "tram", { -14, -wagon_height }, order.structures + 23),
  }
  return level:put(lift(parts.merge(o, { up = wagon_height + 0.05, width = 9, once = true, look = look })))
end)

--- Rails along the level ground from `from` to `to`, and the wire over them on its poles.
marren.tram_line = piece.helper("tram_line", "from to", function(level, o)
  local y = level:floor(o.to)
  local function line(height, width, colour, layer)
    return { name = "Line", components = { { "Ribbon", points = { { o.from, y + height }, { o.to, y + height } },
      width = width, colour = colour, order = layer } } }
  end
  local objects = {
    line(wire_height, 0.08, "#353040", order.structures + 22), line(-0.12, 0.4, "#353040", order.ground + 3),
    line(0, 0.14, "#b4bcc8", order.ground + 4),
  }
  local spans = math.ceil((o.to - o.from) / 30)
  for pole = 0, spans do
    table.insert(objects, level:scenery("tram_pole", { o.from + (o.to - o.from) * pole / spans - 3.1, y }))
  end
  return objects
end)

--- The doors of the town gate at `at`. They are shut from the start, and blown out when this piece is shown.
marren.breach = piece.helper("breach", "at", function(level, o)
  local at = level:spot(o)
  local doors = level:fix(drawn(level, "gate_doors", at, order.scenery - 1))
  return { name = "Breach", position = at,
    components = { { "Shake2" }, parts.when_shown { { hide = ref(doors) } } },
    children = {
      effects.big_blast { at = { 0, 4 }, size = 1.4 }, effects.splinters { at = { -3, 5 }, size = 2.4 },
      effects.splinters { at = { 3, 3 }, size = 2.4 }, effects.dust { size = 5, sound = "world/collapse" },
    },
  }
end)

return marren
