-- The foundry's own robots: three that fight with their tools, and the giant that they are building.
local arms = require "prefabs.enemies.arms"
local effects = require "prefabs.effects"
local enemy = require "prefabs.enemies.enemy"
local melee = require "prefabs.enemies.melee"
local parts = require "prefabs.enemies.parts"
local shots = require "prefabs.enemies.shots"
local vehicle = require "prefabs.enemies.vehicle"
local walker = require "prefabs.enemies.walker"

local drawn, px = parts.drawn, parts.px

local sawing = { length = 0.95, loop = true, tracks = {
  NearGun = { rotation = { { 0, 0 }, { 0.35, -95 }, { 0.5, 25, "in" }, { 0.95, 0 } } },
  Torso = { rotation = { { 0, 0 }, { 0.35, -12 }, { 0.5, 20, "in" }, { 0.95, 0 } } },
  Hurt = melee.between(0.46, 0.58),
} }

local function blade()
  return drawn("Blade", "robots/blade", { order = 4, components = {
    parts.playing(0.35, true, { rotation = { { 0, 0 }, { 0.35, 360, "linear" } } }), parts.hum("world/saw", 0.35),
  } })
end

local function torch()
  return parts.merge(melee.jet(), { scale = 1 })
end

local function warning_lamp()
  return drawn("Lamp", "kit/spark",
    { position = px(0, 86), order = 6, components = { parts.flicker, parts.hum("enemies/fuse", 0.6) } })
end

local function missile_rack()
  return {
    drawn("Missile", "shots/missile", { position = px(14, 176), rotation = -30, order = 2 }),
    { name = "Launcher", position = px(-6, 200) },
  }
end

--- A tank's death hides the figure, so a second one sinks to its knees in its place, and blows up piece by piece.
local function downfall(row)
  local children = { walker.figure(row) }
  for number, at in ipairs { { -1, 9 }, { 3, 11 }, { -3, 5 }, { 1, 4 } } do
    local blast = effects.big_blast { at = at, active = false, sound = "blasts/big" }
    children[number + 1] = { name = "Fuse", children = { blast },
      components = { { "WhenShown", delay = (number - 1) * 0.45, calls = { { show = ref(blast) } } } } }
  end
  return { name = "Wreck", active = false, children = children,
    components = { { "Animator", clip = walker.collapse, speed = 0.55 }, { "Shake2" } } }
end

return enemy.prefabs({
  cutter_robot = {
    torso = "cutter", gun = "arm_saw", shoulder = { 0, 24 }, muzzle = { -52, 0 }, at_muzzle = blade, size = 0.92,
    walk = "ground", fire = "Hook", attack_clip = sawing, hp = 300, attack = 3.4, speed = 8.5,
    brain = { "AIControlHook" }, health = arms.mortal("Hook", "AIDead12"),
    also = { "WhenEmpty", slider = ref "Bar", calls = { { show = ref "Sparks" } } },
    extras = function() return melee.blow("Damage4", 4.2, "enemies/hook") end,
  },
  welder_robot = {
    torso = "welder", gun = "arm_torch", shoulder = { 2, 20 }, muzzle = { -58, -6 }, at_muzzle = torch,
    walk = "ground", fire = "GAS", attack_clip = melee.flaming, hp = 600, attack = 8, speed = 5,
    brain = { "AIControlGAS" }, health = { "HealhGAS", bang = ref "Bang", root = ref "Look", Audio = ref "Jet" },
    extras = function()
      return melee.bang(effects.blast { sound = "blasts/napalm" }, effects.debris { colour = "#d9791f" })
    end,
  },
  walking_bomb = {
    torso = "walking_bomb", fittings = warning_lamp, size = 0.8, height = 4.5, walk = "ground",
    hp = 500, attack = 2.8, speed = 6.5,
    brain = { "AIControlDINAMIT", bang = ref "Bang", root = ref "Look", BOO = ref "Hurt" },
    health = { "AIDINAMIT", bang = ref "Bang", root = ref "Look", BOO = ref "Hurt" },
    extras = function() return melee.bang(effects.big_blast { size = 0.8 }, parts.hurt("Bomb", nil, { 7.5, 6 })) end,
  },
  forgemaster = {
    torso = "forgemaster", gun = "arm_cannon", shoulder = { 44, 84 }, muzzle = { -150, -62 }, fittings = missile_rack,
    size = 2, torso_scale = 0.52, height = 12, walk = "go", fire = "shoot", hp = 3000, attack = 23, speed = 3,
    brain = vehicle.gunner("AIControTANK4", shots.heavy_flak, 23, { SHOOTTANK = "enemies/cannon" }, { CurAmmo = 3 }),
    also = { "CONTROLRACETA", slider = ref "Bar", engaugeDistance = 35, attackDistance = 25, moveSpeed = 0,
      Shooter = ref "Launcher", Bullet = shots.rail_missile, raceta = ref "Missile" },
    health = vehicle.health("AIHEALTHTANK5",
      { Look = "TANK", HitBox = "Black", Shield = "Gus1 Gus2", DeathSound = "TANKsound", itself = "Obj" }),
    extras = function(row) return { parts.shield(7, 13.5, 1.8, 1.6), downfall(row) } end,
  },
}, walker.build)
