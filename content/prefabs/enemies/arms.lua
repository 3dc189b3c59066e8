-- What soldiers hold, and the brain and health components that most of them share.
local enemy = require "prefabs.enemies.enemy"
local figure = require "prefabs.figure"
local parts = require "prefabs.enemies.parts"

local merge = parts.merge
local arms = {}

local function held(picture, hold, muzzle)
  return { picture = "enemies/kit/" .. picture, hold = hold, muzzle = muzzle }
end

arms.rifle = held("rifle", "rifle", 61)
arms.carbine = held("carbine", "rifle", 46)
arms.long_rifle = held("long_rifle", "rifle", 75)
arms.machine_gun = held("machine_gun", "rifle", 67)
arms.bazooka = held("bazooka", "rifle", 60)
arms.missile_tube = held("missile_tube", "shoulder", 56)
arms.flamethrower = held("flamethrower", "rifle", 58)
arms.hook = held("hook", "knife")

--- One arm pointing ahead and the other drawn back with `picture` in its fist, so that a thrower is known at a glance.
function arms.brandishing(picture, children)
  return function(pictures)
    local weapon = parts.drawn("Weapon", picture,
      { position = { 0, 0.2 }, order = figure.depth.flash, children = children })
    return { name = "Arms", children = {
      figure.arm(pictures, "Far", { 40, -10 }), figure.arm(pictures, "Near", { -25, 17 }, nil, { weapon }),
    } }
  end
end

--- An overarm throw, after which the hand finds a new grenade.
arms.throw = { length = 1, tracks = {
  NearArm = { rotation = { { 0, -30 }, { 0.12, -135, "out" }, { 0.45, -165 }, { 1, 0 } } },
  NearForearm = { rotation = { { 0, 0 }, { 0.12, -50, "out" }, { 1, 0 } } },
  FarArm = { rotation = { { 0, 0 }, { 0.15, -70, "out" }, { 1, 0 } } },
  Torso = { rotation = { { 0, 6 }, { 0.15, -16, "out" }, { 1, 0 } } },
  Weapon = { shown = { { 0, false }, { 0.7, true } } },
} }

--- The point above the head that grenades leave from.
function arms.release_point()
  return { name = "Release", position = { -0.5, 4.6 } }
end

--- A brain that fires `shot` from the muzzle at `speed`.
function arms.shooter(kind, shot, speed, sound, fields)
  return merge({ kind, Shooter = ref "Muzzle", Bullet = shot, speed = speed, shootAi1 = sound },
    fields)
end

function arms.thrower(kind, shot, pause, fields)
  return merge({ kind, Shooter = ref "Release", Bullet = shot, speed = 9.5, fireDelay = pause,
    shootAi24 = "enemies/throw" }, fields)
end

--- The health of someone who falls over with a cry; `cry` is the kind's name for that sound.
function arms.mortal(kind, cry, fields)
  return merge({ kind, anim = enemy.itself, BODY = ref "HitBox", [cry or "AIDead1"] = ref "DeathSound" }, fields)
end

--- Both arms at the given points, with nothing in the hands.
function arms.reaching(near, far)
  return function(pictures)
    return { name = "Arms", children = { figure.arm(pictures, "Far", far), figure.arm(pictures, "Near", near) } }
  end
end

return arms
