-- Blasts, sparks, smoke and the like. Each function returns an object that plays whenever it is shown.
--
-- All take an optional table:
--   name, at, active   the object's name, position, and whether it starts shown
--   size               1 is the usual size
--   colour             for the effects that have one main colour
--   sound              played with it; `false` silences a blast
--   template           the object is for copying: the copy removes itself once it has played out
local colour = require "prefabs.colour"
local order = require "prefabs.order"

local effects = {}

local function fading(paint, opacity)
  return { colour.faded(paint, opacity or 1), colour.faded(paint, opacity or 1), colour.faded(paint, 0) }
end

local function swelling(paint, opacity)
  return { colour.faded(paint, 0), colour.faded(paint, opacity), colour.faded(paint, opacity / 2),
    colour.faded(paint, 0) }
end

-- One emitter, grown by `size`. `layer` sorts it within the effect.
local function emitter(fields, size, layer)
  local function grown(value)
    return type(value) == "table" and { value[1] * size, value[2] * size } or value and value * size
  end
  local particles = { "Particles", order = order.effects + layer }
  for key, value in pairs(fields) do
    if key ~= 1 then particles[key] = value end
  end
  particles.picture = "effects/" .. fields[1]
  particles.size, particles.speed = grown(fields.size or 1), grown(fields.speed or 0)
  particles.area, particles.gravity = grown(fields.area), grown(fields.gravity)
  particles.loop = fields.rate ~= nil
  return { name = fields[1]:match("[^/]+$"), components = { particles } }
end

-- A light that stays put, grown by `size`, in place of a stream of glows that would add up to the same: one picture
-- fills a third of the pixels that three overlapping ones do.
local function steady(fields, size, layer)
  local across = fields.across * size
  return { name = "glow", position = { 0, fields.rise * size }, components = { { "Sprite",
    picture = "effects/particles/glow", additive = true, size = { across, across }, colour = fields.colour,
    order = order.effects + layer } } }
end

-- Makes the function for an effect. `emitters(colour)` lists them from back to front.
local function effect(usual, emitters)
  return function(options)
    options = options or {}
    local size = (usual.size or 1) * (options.size or 1)
    local sound = options.sound == nil and usual.sound or options.sound
    local children = {}
    for layer, fields in ipairs(emitters(options.colour or usual.colour)) do
      children[layer] = (fields.steady and steady or emitter)(fields, size, layer)
    end
    return {
      name = options.name or usual.name, position = options.at, active = options.active, children = children,
      components = {
        sound and { "SoundSource", sound = sound, playWhenShown = true, positional = true, pitchSpread = 0.08 }
          or false,
        options.template and { "Lifetime", seconds = usual.seconds } or false,
      },
    }
  end
end

local any_way = { 0, 360 }

local function flare(paint, size, life)
  return { "particles/glow", burst = 1, life = life, size = size, additive = true,
    colours = { colour.faded(paint, 0.8), colour.faded(paint, 0) } }
end

local function shock_ring(paint, size)
  return { "particles/ring", burst = 1, life = 0.28, size = size, sizes = { 0.2, 0.75, 1 },
    colours = { colour.faded(paint, 0.8), colour.faded(paint, 0) } }
end

local function flying_sparks(paint, count, speed, life)
  return { "particles/spark", burst = count, life = { life / 2, life }, speed = { speed / 2, speed }, drag = 3,
    gravity = 14, size = { 0.6, 1.1 }, sizes = { 1, 0.9, 0.2 }, alignToMotion = true,
    colours = { "#ffffff", paint, paint } }
end

local function fragments(picture, paint, count)
  return { "particles/" .. picture, burst = count, life = { 0.6, 1 }, speed = { 8, 18 }, spread = 130, gravity = 36,
    size = { 0.6, 1.2 }, rotation = any_way, spin = { -600, 600 }, colours = { paint, paint, paint, paint .. "00" } }
end

local function droplets(paint, count)
  return { "particles/drop", burst = count, life = { 0.25, 0.5 }, speed = { 4, 11 }, spread = 220, gravity = 32,
    size = { 0.5, 0.95 }, sizes = { 1, 1, 0.3 }, alignToMotion = true, colours = { paint, paint } }
end

local function blast(count)
  return function()
    return {
      { "particles/puff", burst = count + 2, life = { 0.7, 1.1 }, speed = { 5, 12 }, spread = 220, drag = 3.5,
        gravity = -5, size = { 1.2, 2 }, sizes = { 0.5, 1, 1.15, 1.2 }, rotation = { -40, 40 }, spin = { -40, 40 },
        colours = { "#5a3a36", "#453d4ae0", "#55505e80", "#5a566000" } },
      fragments("chunk", "#5a5058", count),
      flare("#ffa040", 4, 0.45),
      shock_ring("#ffe9c0", 2.4),
      { "fire/fireball", burst = count + 2, life = { 0.35, 0.65 }, speed = { 9, 17 }, drag = 6, gravity = -12,
        size = { 0.45, 0.75 }, sizes = { 0.5, 1.1, 0.9, 0.1 }, rotation = any_way, spin = { -90, 90 },
        colours = { "#ffffff", "#ffffff", "#e08a6a" } },
      { "fire/fireball", burst = 1, life = 0.45, size = 1, sizes = { 0.6, 1.1, 1, 0.7, 0 }, rotation = any_way },
      { "fire/flash", burst = 1, life = 0.1, size = 1.5, sizes = { 0.7, 1.1 }, rotation = any_way },
      flying_sparks("#ffd060", count * 2, 30, 0.6),
    }
  end
end

-- About 4, 7 and 12 units across.
effects.small_blast = effect({ name = "Blast", size = 0.55, seconds = 1.5, sound = "blasts/small" }, blast(4))
effects.blast = effect({ name = "Blast", seconds = 2, sound = "blasts/grenade" }, blast(6))
effects.big_blast = effect({ name = "Blast", size = 1.7, seconds = 3, sound = "blasts/vehicle" }, blast(9))

--- A shot striking metal.
effects.sparks = effect({ name = "Sparks", colour = "#ffd060", seconds = 0.5 }, function(paint)
  return {
    flare(paint, 0.8, 0.12),
    { "particles/twinkle", burst = 1, life = 0.09, size = 1.6, rotation = any_way, colours = { "#fff6cf", "#fff6cf" } },
    flying_sparks(paint, 6, 18, 0.3),
  }
end)

--- A shot striking earth, or feet landing on it.
effects.dust = effect({ name = "Dust", colour = "#d8c4a4", seconds = 0.7 }, function(paint)
  return {
    { "particles/puff", burst = 4, life = { 0.3, 0.55 }, speed = { 3, 7 }, spread = 170, drag = 4, size = { 0.5, 0.9 },
      sizes = { 0.5, 1, 1.2 }, rotation = { -40, 40 }, colours = fading(paint, 0.75) },
    { "particles/dot", burst = 4, life = { 0.25, 0.45 }, speed = { 5, 10 }, spread = 90, gravity = 34,
      size = { 0.25, 0.5 }, colours = fading(colour.multiply(paint, "#8a7a70")) },
  }
end)

--- A shot striking a soldier.
effects.blood = effect({ name = "Blood", colour = "#d8382e", seconds = 0.6 }, function(paint)
  return {
    { "particles/splat", burst = 1, life = 0.16, size = 0.8, sizes = { 0.5, 1.1 }, rotation = any_way,
      colours = fading(paint) },
    droplets(paint, 5),
  }
end)

--- A shot striking a zombie; at size 2, its end.
effects.goo = effect({ name = "Goo", colour = "#8cdc3c", seconds = 0.6 }, function(paint)
  return {
    { "particles/splat", burst = 1, life = 0.22, size = 0.85, sizes = { 0.4, 1, 1.1 }, rotation = any_way,
      colours = fading(paint) },
    droplets(colour.multiply(paint, "#a0b8a0"), 4),
    droplets(paint, 6),
  }
end)

--- Stone or metal flying apart.
effects.debris = effect({ name = "Debris", colour = "#8a8490", seconds = 1.1 }, function(paint)
  return { fragments("chunk", paint, 9) }
end)

--- Wood flying apart.
effects.splinters = effect({ name = "Splinters", colour = "#bd8c52", seconds = 1.1 }, function(paint)
  return { fragments("splinter", paint, 9) }
end)

--- One cloud of smoke.
effects.puff = effect({ name = "Puff", colour = "#8a8694", seconds = 1.2 }, function(paint)
  return {
    { "particles/puff", burst = 7, life = { 0.6, 1.1 }, speed = { 2, 6 }, drag = 3, gravity = -3, size = { 0.8, 1.4 },
      sizes = { 0.5, 1, 1.2 }, rotation = { -40, 40 }, spin = { -40, 40 }, colours = fading(paint, 0.85) },
  }
end)

effects.plasma = effect({ name = "Plasma", colour = "#5ae0ff", seconds = 1, sound = "blasts/plasma" }, function(paint)
  return {
    flare(paint, 2.6, 0.4),
    shock_ring(paint, 1.6),
    { "particles/bolt", burst = 7, life = { 0.2, 0.4 }, speed = { 10, 17 }, drag = 4, size = { 0.7, 1.2 },
      alignToMotion = true, colours = { "#ffffff", paint } },
    { "particles/dot", burst = 1, life = 0.2, size = 5, sizes = { 0.6, 1, 0 }, colours = { "#ffffff", paint } },
    flying_sparks(paint, 8, 20, 0.45),
  }
end)

effects.heal = effect({ name = "Heal", colour = "#7dff8a", seconds = 1.2 }, function(paint)
  return {
    flare(paint, 2, 0.6),
    { "particles/cross", burst = 8, life = { 0.6, 1 }, speed = { 2, 5 }, spread = 10, area = { 3, 3 },
      size = { 0.7, 1.2 }, sizes = { 0.2, 1, 1, 0.6 }, colours = fading(paint) },
    { "particles/twinkle", burst = 5, life = { 0.4, 0.8 }, speed = { 1, 3 }, spread = 40, area = { 3.5, 4 },
      sizes = { 0, 1, 0 } },
  }
end)

-- The rest go on for as long as they are shown; as templates they last six seconds.

local function rising_smoke(paint, rate)
  return { "particles/puff", rate = rate, life = { 1.6, 2.4 }, speed = { 2.5, 3.5 }, direction = 84, spread = 18,
    area = { 0.8, 0.2 }, size = { 0.9, 1.3 }, sizes = { 0.4, 1, 1.4, 1.8 }, rotation = { -40, 40 }, spin = { -25, 25 },
    colours = swelling(paint, 0.7) }
end

effects.smoke = effect({ name = "Smoke", colour = "#4a4452", seconds = 6 }, function(paint)
  return { rising_smoke(paint, 5) }
end)

--- About 2 units wide and 3 high, standing on its position.
effects.fire = effect({ name = "Fire", seconds = 6 }, function()
  return {
    rising_smoke("#3a3340", 2.5),
    -- What three rising glows, each swelling to 0.3, came to on the mean: 4 steps in 255 from it at most.
    { steady = true, across = 6.8, rise = 0.4, colour = colour.faded("#ff8a30", 0.45) },
    { "fire/flame", rate = 18, life = { 0.4, 0.7 }, speed = { 1.5, 3.5 }, spread = 16, area = { 1.6, 0.2 },
      size = { 0.7, 1.15 }, sizes = { 0.6, 1, 0.75, 0.1 }, rotation = { -8, 8 } },
    { "particles/dot", rate = 4, life = { 0.7, 1.3 }, speed = { 3, 6 }, spread = 40, area = { 1.6, 0.4 }, size = 0.25,
      colours = fading("#ffd060") },
  }
end)

--- A plume about 6 units long, upwards from its position.
effects.gas = effect({ name = "Gas", colour = "#a8e04a", seconds = 6 }, function(paint)
  return {
    { "particles/puff", rate = 18, life = { 0.7, 1 }, speed = { 9, 12 }, spread = 16, drag = 1.4, size = { 0.8, 1.2 },
      sizes = { 0.2, 0.8, 1.2, 1.5 }, rotation = any_way, spin = { -90, 90 }, colours = fading(paint, 0.6) },
  }
end)

--- Crackling arcs, about 3 units across.
effects.electricity = effect({ name = "Electricity", colour = "#5ae0ff", seconds = 6 }, function(paint)
  return {
    { "particles/glow", rate = 7, life = 0.25, size = { 1, 1.5 }, additive = true, colours = swelling(paint, 0.4) },
    { "particles/bolt", rate = 20, life = { 0.06, 0.14 }, area = { 1.6, 1.6 }, size = { 0.6, 1.2 }, rotation = any_way,
      colours = { "#ffffff", paint } },
  }
end)

--- A steady light, 4 units across. Also takes `opacity` and `order`.
function effects.glow(options)
  options = options or {}
  local across = 4 * (options.size or 1)
  return {
    name = options.name or "Glow", position = options.at, active = options.active,
    components = { { "Sprite", picture = "effects/particles/glow", additive = true, size = { across, across },
      colour = colour.faded(options.colour or "#ffd27a", options.opacity or 0.6),
      order = options.order or order.effects } },
  }
end

return effects
