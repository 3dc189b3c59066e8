-- The small things that the kit's helpers are made from.
local enemy_parts = require "prefabs.enemies.parts"
local order = require "prefabs.order"

local parts = {
  merge = enemy_parts.merge, find = enemy_parts.find, playing = enemy_parts.playing, swing = enemy_parts.swing,
  hum = enemy_parts.hum, hurt = enemy_parts.hurt,
}

--- An object that draws `art/props/<picture>`. `fields` are the object's own, and the sprite's `order`.
function parts.drawn(name, picture, fields)
  local object = parts.merge({ name = name }, fields)
  object.components = { { "Sprite", picture = "props/" .. picture, order = object.order or order.props },
    object.components }
  object.order = nil
  return object
end

--- Makes calls each time its object is shown.
function parts.when_shown(calls, delay)
  return { "WhenShown", calls = calls, delay = delay }
end

function parts.sound(sound)
  return { "SoundSource", sound = sound, playWhenShown = true }
end

--- Adds to an object's "components" or "children", and returns the object.
function parts.add(object, list, entry)
  object[list] = { object[list] or false, entry }
  return object
end

--- Sets each of the fields named in `names` that `script` does not have yet.
function parts.fill(script, names, value)
  for name in (names or ""):gmatch "%S+" do script[name] = script[name] or value end
  return script
end

--- A mover of `kind` that takes its object from the first of the positions to the second, and the points that it needs,
--- which must be placed outside that object.
function parts.mover(kind, speed, ...)
  local mover, points = { kind, speed = speed }, {}
  for number, position in ipairs { ... } do
    points[number] = { name = "Point", position = position }
    mover["pos" .. number] = ref(points[number])
  end
  mover.startPos = mover.pos1
  return mover, points
end

--- Makes an area hurt again and again, `times` a second, while the hero is in it.
function parts.pulsing(area, times)
  return { name = "Pulse", children = { area }, components = { { "Animator", clip = {
    length = 1 / times, loop = true, tracks = { [area.name] = { shown = { { 0, true }, { 0.5 / times, false } } } },
  } } } }
end

return parts
