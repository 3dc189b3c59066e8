-- The small pieces that every enemy is made from.
local order = require "prefabs.order"

local parts = {}

--- Picture pixels, y up, as world units.
function parts.px(x, y)
  return { x / 25, y / 25 }
end

--- A new table with the entries of all the given ones; later ones win, and `false` and `nil` are skipped.
function parts.merge(...)
  local merged = {}
  for i = 1, select("#", ...) do
    for key, value in pairs(select(i, ...) or {}) do merged[key] = value end
  end
  return merged
end

--- The first object of that name in a table of objects, or the first component of that kind.
function parts.find(object, name)
  if object.name == name or object[1] == name then return object end
  for _, list in ipairs { object, object.components or {}, object.children or {} } do
    for _, entry in ipairs(list) do
      local found = type(entry) == "table" and parts.find(entry, name)
      if found then return found end
    end
  end
end

--- An object that draws `art/enemies/<picture>`. `fields` are the object's own, and `order`, `colour` and `recolour`.
function parts.drawn(name, picture, fields)
  fields = fields or {}
  local path = "enemies/" .. picture
  return {
    name = name, position = fields.position, rotation = fields.rotation, scale = fields.scale, active = fields.active,
    children = fields.children,
    components = {
      { "Sprite", picture = fields.recolour and { path, recolour = fields.recolour } or path, order = fields.order,
        colour = fields.colour },
      fields.components or false,
    },
  }
end

--- An animator that plays one clip on its own object.
function parts.playing(length, loop, track)
  return { "Animator", clip = { length = length, loop = loop, tracks = { ["."] = track } } }
end

--- Keys that swing between two values and back.
function parts.swing(length, from, to)
  return { { 0, from }, { length / 2, to }, { length, from } }
end

--- Keys that keep an object opaque until just before it is removed.
function parts.fade_at(seconds)
  return { { 0, 1 }, { seconds - 0.25, 1 }, { seconds, 0 } }
end

parts.flicker = parts.playing(0.12, true, { scale = parts.swing(0.12, 0.85, 1.2) })

--- The flash of a gun that points left; clips show it.
function parts.flash(position, scale)
  return parts.drawn("Flash", "shots/flash", { position = position, scale = scale, active = false, order = 20 })
end

--- The track that shows it at a shot.
parts.blink = { shown = { { 0, true }, { 0.07, false } }, optional = true }

--- An animator's layer that plays `clip` whenever the brain sets `parameter`.
function parts.firing_layer(parameter, clip)
  return {
    start = "ready", states = { ready = {}, fire = { clip = clip } },
    transitions = {
      { from = "ready", to = "fire", when = { parameter } }, { from = "fire", to = "ready", atEnd = true },
    },
  }
end

--- An animator with only that layer.
function parts.firing(parameter, clip)
  return { "Animator", controller = {
    parameters = { [parameter] = "bool" }, layers = { parts.firing_layer(parameter, clip) },
  } }
end

--- A sound that goes on while its object is shown.
function parts.hum(sound, volume)
  return { "SoundSource", sound = sound, volume = volume, loop = true, playWhenShown = true, positional = true }
end

--- The sound that the health component switches on.
function parts.death_sound(sound)
  return { name = "DeathSound", components = {
    { "SoundSource", enabled = false, sound = sound, playWhenShown = true, positional = true, pitchSpread = 0.08 },
  } }
end

--- What the hero's shots hit: a box standing `lift` above the enemy's position.
function parts.hit_box(width, height, tag, lift)
  return {
    name = "HitBox", tag = tag or "AI", layer = "Enemy",
    components = { { "BoxCollider", size = { width, height }, offset = { 0, (lift or 0.3) + height / 2 } } },
  }
end

--- What a walker or a vehicle rests on. It meets only the ground, so the dead do not stop shots.
function parts.feet(radius)
  return {
    name = "Feet", layer = "Debris",
    components = { { "CircleCollider", radius = radius, offset = { 0, radius }, friction = 2 } },
  }
end

--- An area that costs the hero what its tag says, each time it is shown.
function parts.hurt(tag, position, size, active)
  return {
    name = "Hurt", tag = tag, layer = "Zone", position = position, active = active,
    components = { { "BoxCollider", trigger = true, size = size } },
  }
end

--- The same for the instant of a blast.
function parts.blast_area(tag, across)
  local area = parts.hurt(tag, nil, { across, across })
  table.insert(area.components, { "WhenShown", delay = 0.1, calls = { { hide = ref "Hurt" } } })
  return area
end

--- A boss's shield, `ahead` of it and `height` tall: it stops shots for `up` seconds, then leaves an opening of `down`.
--- It has a body of its own, so that what hits it does not reach the boss.
function parts.shield(ahead, height, up, down)
  local wall = parts.drawn("Wall", "shots/shield", { scale = height / 8, order = order.shots, components = {
    { "Body", type = "kinematic" }, { "BoxCollider", size = { 1, 7.6 } },
    { "SoundSource", sound = "arena/shield", playWhenShown = true, positional = true },
  } })
  wall.tag, wall.layer = "Eny", "Prop"
  return {
    name = "Shield", position = { -ahead, height / 2 }, children = { wall },
    components = { { "Animator", clip = { length = up + down, loop = true, tracks = { Wall = {
      shown = { { 0, true }, { up, false } }, scaleY = { { 0, 0.2 }, { 0.15, 1, "out" } },
      alpha = { { 0, 1 }, { up - 0.5, 1 }, { up - 0.4, 0.3 }, { up - 0.3, 1 }, { up - 0.2, 0.3 }, { up - 0.1, 1 },
        { up, 0 } },
    } } } } },
  }
end

--- The health bar, `width` pixels wide and `height` units above the enemy's position.
function parts.bar(health, height, width)
  local function filled(name, colour, inset)
    return { name = name, components = {
      { "Rect", anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { -inset, -inset } }, { "Image", colour = colour },
    } }
  end
  return {
    name = "Overhead", position = { 0, height }, components = { { "Canvas", world = true, order = order.bars } },
    children = { {
      name = "Bar", children = { filled("Track", "#4a3a44", 4), filled("Fill", "#ff4636", 4) },
      components = {
        { "Rect", size = { width, width > 100 and 12 or 9 } }, { "Image", colour = "#1b1622" },
        { "Bar", max = health, value = health, fill = ref "Fill" },
      },
    } },
  }
end

return parts
