-- The match's pools: the shots that the guns name, and the effects that the shots, portals and fighters name.
local effects = require "prefabs.effects"
local order = require "prefabs.order"

local pools = {}

local function pool(name, quantity, template)
  template.name = name
  pools[#pools + 1] = {
    poolName = name, startingQuantity = quantity, template = template, startingParent = ref "Pools",
  }
end

-- The view is wider than a mission's, so shots are drawn larger.
local function shot(name, quantity, picture, projectile, trail)
  projectile[1], projectile.spriteObj = "Projectile", ref "Art"
  projectile.bodyHitVFX, projectile.shieldHitVFX = "BodyHit", "ShieldHit"
  pool(name, quantity, { components = { projectile }, children = {
    { name = "Art", scale = { 1.3, 1.45 }, children = { trail or false },
      components = { { "Sprite", picture = picture, order = order.shots } } },
  } })
end

local function effect(name, quantity, seconds, object)
  table.insert(object.components, { "AutoDestroy", disableOnly = true, delay = seconds })
  pool(name, quantity, object)
end

local exhaust = { name = "Exhaust", position = { -1.2, 0 }, components = {
  { "Particles", picture = "effects/particles/puff", order = order.shots - 1, rate = 60, loop = true,
    life = { 0.25, 0.45 }, speed = { 0, 1 }, size = 0.4, sizes = { 0.6, 1.5 }, colours = { "#f4eee4c0", "#b8b0b800" } },
} }

shot("Bullet", 24, "weapons/shots/tracer", { hitRadius = 0.12, obstacleHitVFX = "WallHit" })
shot("Slug", 12, "weapons/shots/heavy_tracer", { hitRadius = 0.16, obstacleHitVFX = "WallHit" })
shot("Pellet", 20, "weapons/shots/tracer", { keepVelocityAboveZero = true, obstacleHitVFX = "PelletHit" })
shot("Streak", 3, "match/gear/streak", { hitRadius = 0.16, obstacleHitVFX = "WallHit" })
shot("Rocket", 3, "weapons/shots/rocket",
  { hitRadius = 0.35, explosionRadius = 6.5, explosionVFX = "RocketBlast" }, exhaust)
shot("Charge", 6, "match/gear/charge",
  { hitRadius = 0.4, explosionRadius = 3.2, explosionVFX = "PlasmaBurst", obstacleHitVFX = "PlasmaBurst" })

effect("BodyHit", 10, 0.6, effects.blood { sound = "hits/flesh" })
effect("WallHit", 12, 0.4, effects.sparks { size = 0.7 })
effect("PelletHit", 14, 0.4, effects.sparks { size = 0.35 })
effect("ShieldHit", 4, 0.4, effects.sparks { colour = "#5ae0ff", sound = "hits/shield" })
effect("RocketBlast", 2, 1.5, effects.blast { size = 1.4, sound = "blasts/rocket" })
effect("PlasmaBurst", 4, 0.6, effects.plasma { size = 0.9, colour = "#d080ff" })
effect("LandDust", 4, 0.6, effects.dust { size = 0.9 })

local function passage(sound)
  local burst = effects.plasma { at = { 0, 2.8 }, size = 1.3, colour = "#e8d0ff", sound = sound }
  return { components = {}, children = { burst } }
end
effect("PortalEnter", 2, 0.6, passage "arena/portal")
effect("PortalExit", 2, 0.6, passage "arena/portal")

local rise_from = 1.2
local rise = { length = 0.7, events = { { 0.69, "done" } }, tracks = {
  Number = { y = { { 0, rise_from }, { 0.7, 3.6, "out" } }, scale = { { 0, 1.5 }, { 0.12, 1, "out" } } },
  Damage = { alpha = { { 0, 1 }, { 0.45, 1 }, { 0.69, 0 } } },
} }

pool("DamagePopup", 10, {
  components = {
    -- A number of three digits takes some 2.2 units by 1.2.
    { "DamagePopup", damageText = ref "Damage", randomPos = { 1.1, 0.5 }, rising = ref "Number", startHeight = rise_from,
      room = { 2.4, 1.3 } },
    { "Animator", clip = rise, events = { done = { { call = "Disable" } } } },
  },
  children = { { name = "Number", children = { {
    name = "Canvas", components = { { "Canvas", world = true, order = order.bars } },
    children = { { name = "Damage", components = {
      { "Rect", size = { 120, 40 } }, { "Text", size = 30, bold = true, colour = "#ffe27a", outline = "#1b1622" },
    } } },
  } } } },
})

return pools
