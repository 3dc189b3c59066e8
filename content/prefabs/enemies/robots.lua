-- The robots that shoot: four walkers and the hovering plasma gunner.
local arms = require "prefabs.enemies.arms"
local enemy = require "prefabs.enemies.enemy"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"
local shots = require "prefabs.enemies.shots"
local walker = require "prefabs.enemies.walker"

local drawn, merge, px = parts.drawn, parts.merge, parts.px

local function brain(kind, shot, speed, sound, magazine, second_shot)
  return arms.shooter(kind, shot, speed, sound,
    { CurAmmo = magazine, Bullet2 = second_shot, Shooter2 = second_shot and ref "Muzzle2" })
end

local function health(kind)
  return arms.mortal(kind, nil, { iskr = ref "Sparks" })
end

local robots = enemy.prefabs({
  sentry_robot = {
    torso = "sentry", gun = "arm_gun", shoulder = { 2, 22 }, muzzle = { -60, -6 }, attack = 18, speed = 3.5,
    hp = 500, health = health "AIShootROBOT1",
    brain = brain("AIControlShootROBOt1", shots.light_bullet, 23, "enemies/robot", 3),
  },
  strider_robot = {
    torso = "strider", gun = "arm_laser", shoulder = { 0, 16 }, muzzle = { -66, -4 }, size = 1.05, attack = 16,
    speed = 6,
    hp = 800, health = health "AIShootROBOT3",
    brain = brain("AIControlShootROBOt3", shots.bolt, 21, "enemies/plasma", 2, shots.bolt),
  },
  missile_robot = {
    torso = "launcher", gun = "missile_box", shoulder = { 8, 48 }, muzzle = { -50, 12 }, size = 1.15, attack = 21,
    speed = 2.5, hp = 800, health = health "AIShootROBOT4",
    brain = brain("AIControlShootROBOt4", shots.shoulder_missile, nil, "enemies/rocket", 2, shots.dart),
  },
  juggernaut = {
    torso = "juggernaut", gun = "arm_gatling", shoulder = { 8, 30 }, muzzle = { -70, -16 }, size = 1.5, attack = 21,
    speed = 3, shielded = true, hp = 1100, health = health "AIShootROBOT2",
    brain = brain("AIControlShootROBOt2", shots.slug, 22, "enemies/machine_gun", 3, shots.high_slug),
  },
}, walker.build)

local function hovering(row, options)
  return enemy.assemble(row, options, {
    top = 5.8,
    components = { { "Sprite", picture = "effects/particles/glow", colour = "#c65cffa0", size = { 5, 1.6 },
      additive = true } },
    children = {
      drawn("Look", "robots/plasma_gunner", { components = {
        { "Group", order = order.enemies }, parts.playing(1.4, true, { y = parts.swing(1.4, 0, 0.35) }),
      } }),
      { name = "Muzzle", position = px(-66, 80) },
      { name = "HitBox", tag = "AI", components = {
        { "EdgeCollider", closed = true, points = { { -1.4, 1 }, { -1.4, 4.6 }, { 1.4, 4.6 }, { 1.4, 1 } } },
      } },
      walker.sparks(3, 1.2, "Look"),
      parts.feet(0.8), parts.death_sound "blasts/plasma",
    },
  })
end

return merge(robots, enemy.prefabs({
  plasma_gunner = {
    hp = 500, attack = 17, speed = 3,
    health = { "healhplazma1", AIDead1 = ref "DeathSound", iskr = ref "Sparks", col2 = ref "HitBox" },
    brain = { "trplazma", Shooter = ref "Muzzle", Bullet = shots.plasma, shootAi1 = "enemies/plasma" },
  },
}, hovering))
