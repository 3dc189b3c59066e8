-- The pieces from which a story's picture is made: its set, its camera, and ways to time and move what is on it.
-- Every set stands at the origin, with its ground at y = 0.
local backdrop = require "prefabs.kit.backdrop"
local ground = require "prefabs.kit.ground"
local order = require "prefabs.order"
local scenery = require "prefabs.kit.scenery"
local structures = require "prefabs.kit.structures"
local terrain = require "prefabs.kit.terrain"

local staging = {}

local land = ground.lay { ground.flat(30) }
local ground_line = 0.2 -- how much of the view's height the ground lies below its middle

--- The builders of prefabs.kit.structures, for a set.
function staging.structures(theme)
  return structures(theme, land)
end

--- A place and all that is in it. Takes `name`, `active` and the options of prefabs.kit.scenery.
function staging.set(theme, o)
  local floor = terrain(theme, land)
  floor.layer, floor.tag = "Stage", nil
  return {
    name = o.name or "Set", active = o.active,
    children = { backdrop(theme, land, o.seed), floor, scenery(theme, land, o), { table.unpack(o) } },
  }
end

--- The camera, which also plays the music. It passes through the `shots`, each `{ time, x, height of the view }` with
--- a `y` if it leaves the ground and `cut` if it jumps there, and is jolted at each of the times in `jolts`.
function staging.camera(shots, jolts)
  local x, y, scale, roll = {}, {}, {}, { { 0, 0 } }
  for i, shot in ipairs(shots) do
    local time, ease = shot[1], shot.cut and "step" or "smooth"
    x[i], y[i] = { time, shot[2], ease }, { time, shot.y or shot[3] * ground_line, ease }
    scale[i] = { time, shot[3], ease }
  end
  for _, time in ipairs(jolts or {}) do
    for i, angle in ipairs { 0, 1.6, -1.3, 0.9, -0.5, 0 } do table.insert(roll, { time + (i - 1) * 0.06, angle }) end
  end
  return { name = "Story camera", tag = "MainCamera", components = {
    { "Camera" }, { "Lens" }, { "SoundSource", sound = "music/story", loop = true, playWhenShown = true },
    { "Animator", clip = { tracks = { ["."] = { x = x, y = y, scale = scale, rotation = roll } } } },
  } }
end

--- An object that only holds others. Takes `name`, `active`, `position` and `components`.
function staging.group(o)
  return {
    name = o.name or "Group", active = o.active, position = o.position, components = o.components,
    children = { table.unpack(o) },
  }
end

local function timed(object, seconds, call)
  return staging.group { name = "Timer", components = { { "WhenShown", delay = seconds, calls = { call } } }, object }
end

--- Shows `object` that long after what holds it is shown.
function staging.after(seconds, object)
  object.active = false
  return timed(object, seconds, { show = ref(object) })
end

--- Hides it then.
function staging.before(seconds, object)
  return timed(object, seconds, { hide = ref(object) })
end

function staging.sound(name, fields)
  local source = fields or {}
  source[1], source.sound, source.playWhenShown = "SoundSource", name, true
  return source
end

--- An animator that plays a track on its own object, once unless it has a `period`.
function staging.playing(track, period)
  return { "Animator", clip = { length = period, loop = period ~= nil, tracks = { ["."] = track } } }
end

--- A picture of art/story/props.svg, or any other. Takes `name`, `at`, `order`, `recolour` and an object's own fields.
function staging.prop(picture, o)
  local path = picture:find("/") and picture or "story/props/" .. picture
  return {
    name = o.name or "Prop", position = o.at, scale = o.scale, rotation = o.rotation, active = o.active,
    components = {
      { "Sprite", picture = { path, recolour = o.recolour or {} }, order = o.order or order.props },
      o.components or false,
    },
    children = { table.unpack(o) },
  }
end

--- Gives `object` a `mover`, such as `{ "Goenemy0", speed = 9 }`, that takes it from where it is to `to`, an x on the
--- ground or a position. Returns the object with the two ends of its way.
function staging.moved(object, to, mover)
  local from = { name = "From", position = object.position }
  local goal = { name = "To", position = type(to) == "number" and { to, 0 } or to }
  mover.startPos, mover.pos1, mover.pos2 = ref(from), ref(from), ref(goal)
  object.components = { object.components or false, mover }
  return { object, from, goal }
end

--- The same for a figure, whose animator the mover works.
function staging.entrance(actor, to, mover)
  mover.anim = ref(actor)
  return staging.moved(actor, to, mover)
end

return staging
