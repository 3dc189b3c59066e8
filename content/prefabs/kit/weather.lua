-- What drifts through the air. Particles are born all over the view and fade in, so the camera never outruns them.
local colour = require "prefabs.colour"
local order = require "prefabs.order"

local kinds = {
  rain = { "rain", "#d0e4f4", 0.5, rate = 520, life = 0.5, speed = { 34, 42 }, direction = 256, spread = 2,
    size = { 0.6, 1.1 }, alignToMotion = true },
  snow = { "dot", "#ffffff", 0.85, rate = 40, life = 3.5, speed = { 1.5, 3.5 }, direction = 255, spread = 40,
    size = { 0.25, 0.55 } },
  blizzard = { "dot", "#ffffff", 0.85, rate = 300, life = 1.2, speed = { 12, 22 }, direction = 205, spread = 16,
    size = { 0.25, 0.6 } },
  sand = { "rain", "#fbe0b0", 0.4, rate = 130, life = 0.8, speed = { 22, 36 }, direction = 184, spread = 6,
    size = { 0.5, 1.5 }, alignToMotion = true },
  embers = { "dot", "#ffb050", 0.9, rate = 18, life = 3, speed = { 1.5, 4 }, direction = 110, spread = 60,
    size = { 0.15, 0.32 } },
  leaves = { "leaf", "#d8983c", 0.9, rate = 6, life = 4, speed = { 2, 4 }, direction = 215, spread = 40,
    size = { 0.7, 1.1 }, rotation = { 0, 360 }, spin = { -160, 160 } },
  wisps = { "glow", "#b8ffb0", 0.7, rate = 7, life = 4, speed = { 0.3, 1 }, size = { 0.1, 0.22 } },
  motes = { "dot", "#ffffff", 0.3, rate = 14, life = 4, speed = { 0.2, 0.7 }, size = { 0.15, 0.3 } },
}

--- The emitter for a kind of weather, to be kept in the middle of the view. It is drawn behind the fighters.
return function(name)
  local kind = assert(kinds[name], "unknown weather")
  local clear, seen = colour.faded(kind[2], 0), colour.faded(kind[2], kind[3])
  local particles = { "Particles", picture = "effects/particles/" .. kind[1],
    colours = { clear, seen, seen, seen, clear },
    area = { 80, 34 }, loop = true, prewarm = true, order = order.ground - 10 }
  for key, value in pairs(kind) do
    if type(key) == "string" then particles[key] = value end
  end
  return { name = "Weather", components = { particles } }
end
