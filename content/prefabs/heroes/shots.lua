-- The templates of everything that the player fires or throws. A shot's tag tells its target how much it hurts.
local effects = require "prefabs.effects"
local order = require "prefabs.order"

local shots = {}

--- A template that only plays a sound.
function shots.sound(name)
  return { name = "Sound", components = {
    { "SoundSource", sound = name, playWhenShown = true }, { "Lifetime", seconds = 0.1 },
  } }
end

local function art(name)
  return { "Sprite", picture = "weapons/shots/" .. name, order = order.hero - 1 }
end

--- Shots are launched at the muzzle's rotation whichever way the hero faces, so the picture follows the flight.
local function nose_first(name, trail)
  local sprite = art(name)
  sprite.flipX = true
  return { name = "Art", components = { sprite, { "FaceVelocity" } }, children = { trail or false } }
end

local function projectile(name, tag, script, parts)
  return { name = name, tag = tag, layer = "HeroShot", children = { parts.art }, components = {
    script,
    { "Body", mass = 0.002, gravityScale = parts.gravity or 0, fast = true, fixedRotation = not parts.turns,
      velocity = parts.velocity },
    parts.collider or { "CircleCollider", radius = parts.radius or 0.18 },
  } }
end

local hits = {
  Sparks = effects.sparks { template = true, sound = "hits/metal" },
  Sands = effects.dust { template = true, size = 0.7 },
  Bloods = effects.blood { template = true, sound = "hits/flesh" },
  BloodsZOMBI = effects.goo { template = true, sound = "hits/flesh" },
}

local function bullet(kind, tag, parts)
  local script = { kind }
  for field, effect in pairs(hits) do script[field] = effect end
  return projectile("Bullet", tag, script, parts)
end

shots.bullet = bullet("Bullet", "Bullet", { art = nose_first "tracer" })
shots.heavy_bullet = bullet("Bullet", "Bullet2", { art = nose_first "heavy_tracer" })
shots.car_bullet = bullet("BulletJEEP", "Bullet", { art = nose_first "heavy_tracer", radius = 0.3 })

-- The shotgun enlarges its template by 2.1, and mirrors it.
shots.buckshot = bullet("Bullet", "Bullet2", {
  art = { name = "Art", components = { art "buckshot" } }, collider = { "BoxCollider", size = { 0.3, 0.6 } },
})

local function spent(name)
  return { name = "Shell", layer = "Debris", components = {
    art(name), { "Body", mass = 0.5, angularDrag = 4 }, { "CircleCollider", radius = 0.09, bounce = 0.35 },
    { "Lifetime", seconds = 1.3 },
  } }
end

shots.case, shots.cartridge = spent "case", spent "cartridge"

local function shaking(effect, shake)
  table.insert(effect.components, { shake })
  return effect
end

shots.grenade = {
  name = "Grenade", layer = "Debris",
  components = {
    { "PlayerGran", bullet = ref "Burst", Sound = shots.sound "blasts/grenade",
      Sparks = shaking(effects.blast { template = true, size = 1.2, sound = false }, "Shake3") },
    art "grenade",
    { "Body", angularVelocity = -400, angularDrag = 30 },
    { "CircleCollider", radius = 0.32, bounce = 0.2, friction = 3 },
  },
  children = { { name = "Burst", tag = "Bullet3", layer = "HeroShot", components = {
    { "BoxCollider", size = { 10, 10 }, rounding = 4, trigger = true, enabled = false },
  } } },
}

local function exhaust(x, y)
  return { name = "Exhaust", position = { x, y }, components = {
    { "Particles", picture = "effects/particles/puff", order = order.hero - 2, rate = 40, loop = true,
      life = { 0.3, 0.5 }, speed = { 0, 1 }, size = 0.45, sizes = { 0.7, 1.7 },
      colours = { "#f4eee4c0", "#b8b0b800" } },
  } }
end

local burst = shaking(effects.small_blast { template = true, size = 1.3, sound = "blasts/rocket" }, "Shake4")
local crater = effects.small_blast { template = true, size = 1.3, sound = "blasts/rocket" }
table.insert(crater.components, { "StartFireRocket" })

local function launched(template)
  table.insert(template.components, { "SoundSource", sound = "guns/rocket", playWhenShown = true, pitchSpread = 0.06 })
  return template
end

local function rocket(tag)
  return launched(projectile("Rocket", tag, { "BulletRocket", Sparks = crater, Sparks2 = burst },
    { art = nose_first("rocket", exhaust(1.2, 0)), radius = 0.45 }))
end

shots.rocket, shots.car_rocket = rocket "HeroSckillRocket", rocket "SckillRocket"

-- With nothing to home on, it climbs away.
shots.missile = launched(projectile("Missile", "HeroSckillMissleRocket",
  { "BulletMissleRocket", Sparks = crater, Sparks2 = burst, speed = 24, rotateSpeed = 520 },
  { art = { name = "Art", components = { art "missile" }, children = { exhaust(0, -1) } }, radius = 0.35, turns = true,
    velocity = { 0, 24 } }))

local flames = {}
for x = -4, 4, 2 do table.insert(flames, effects.fire { at = { x, -0.5 }, size = 1.3 - math.abs(x) * 0.08 }) end
local burning_ground = {
  name = "Napalm fire", tag = "SckillNapalm", layer = "HeroShot", children = flames,
  components = {
    { "StartFirenapalm" }, { "Lifetime", seconds = 3.6 },
    { "BoxCollider", size = { 11, 5 }, offset = { 0, 2 }, trigger = true, enabled = false },
  },
}

shots.napalm = launched(projectile("Napalm", "SckillNapalm",
  { "BulletNapalm", Sparks = effects.blast { template = true, sound = "blasts/napalm" }, Sparks2 = burning_ground },
  { art = nose_first "napalm", radius = 0.45, gravity = 0.8 }))

--- An object that shows `entry(level)` for the level, 1 to 10, that has been bought of a skill. `kind` is its loader.
function shots.by_level(kind, entry)
  local entries, levels = {}, {}
  for level = 1, 10 do
    entries[level] = entry(level)
    entries[level].active = false
    levels[level] = ref(entries[level])
  end
  return { name = "Levels", components = { { kind, levels = levels } }, children = entries }
end

local mine_blast = shaking(effects.big_blast { template = true }, "Shake3")
table.insert(mine_blast.children, shots.by_level("LoadMineLevel", function(level)
  local radius = 6 + level
  return { name = "Reach", children = {
    { name = "Shock wave", tag = "Barrel", layer = "HeroShot", components = {
      { "CircleCollider", radius = radius, trigger = true }, { "Lifetime", seconds = 0.1 },
    } },
    { name = "Ring", components = { {
      "Particles", picture = "effects/particles/ring", order = order.effects, burst = 1, life = 0.45, speed = 0,
      size = radius / 2, sizes = { 0.2, 0.9, 1 }, colours = { "#fff0b0", "#ffb03ac0", "#ff7a2c00" },
    } } },
  } }
end))

--- Not a template: the car carries it hidden, and showing it lobs it ahead.
function shots.mine(position)
  local mine = projectile("Mine", "Bullet3", { "BulletNapalm", Sparks = mine_blast }, {
    art = { name = "Art", components = { art "mine" } }, radius = 0.6, gravity = 1, velocity = { 36, 8 },
  })
  mine.active, mine.position = false, position
  return launched(mine)
end

return shots
