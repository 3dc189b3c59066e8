-- Small animations for widgets. Each is a component.
local motion = {}

local function playing(track, length, loop)
  return { "Animator", realTime = true, clip = { length = length, loop = loop, tracks = { ["."] = track } } }
end

--- Plays a track once, each time the object is shown.
function motion.once(track) return playing(track) end

--- Plays a track over and over.
function motion.again(track) return playing(track, nil, true) end

--- Goes from `from` to `to` and back in `period` seconds, for ever.
function motion.sway(property, from, to, period)
  return playing({ [property] = { { 0, from }, { period / 2, to }, { period, from } } }, period, true)
end

function motion.spin(period)
  return playing({ rotation = { { 0, 0 }, { period, -360, "linear" } } }, period, true)
end

--- Fades in after `delay`, and goes along `track` if there is one. These are two components.
function motion.appear(delay, track)
  track = track or {}
  track.alpha = { { 0, 0 }, { delay + 0.01, 0 }, { delay + 0.25, 1 } }
  return { { "CanvasGroup" }, playing(track) }
end

return motion
