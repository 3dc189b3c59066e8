-- Soldiers with guns and grenades: on foot, on rooftops, riding on vehicles and under parachutes.
local arms = require "prefabs.enemies.arms"
local enemy = require "prefabs.enemies.enemy"
local figure = require "prefabs.figure"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"
local shots = require "prefabs.enemies.shots"
local soldier = require "prefabs.enemies.soldier"

local merge, shooter, thrower, mortal = parts.merge, arms.shooter, arms.thrower, arms.mortal
local kneel = figure.clips.kneel
local rifle_shot, burst_shot = "enemies/rifle", "enemies/machine_gun"
local red, black, canvas = "#c9302a", "#3a3b48", "#857a66"

-- The look tells the attack: a helmet means single shots, a beret or armour bursts, bare arms grenades, orange rockets.
local rifleman = {
  look = { headgear = "helmet", pack = "rucksack" }, weapon = arms.rifle, attack = 18, speed = 4.5,
  brain = shooter("AIControlShoot", shots.bullet, 19, rifle_shot),
}
local commando = {
  look = { head = "masked", headgear = "beret", hat = red, torso = "jacket", cloth = black, pack = "radio" },
  weapon = arms.carbine, attack = 16, speed = 7, dies_with = "enemies/death_2",
  brain = shooter("AIControlShootTATA", shots.light_bullet, 22, burst_shot, { CurAmmo = 2 }),
}
local heavy_gunner = {
  look = { headgear = "visor_helmet", torso = "armour", arms = "armoured", legs = "armoured", gear = "#555765" },
  weapon = arms.machine_gun, size = 1.1, attack = 19, speed = 3, dies_with = "enemies/death_3",
  brain = shooter("AIControlShootTATA1", shots.light_bullet, 24, burst_shot, { CurAmmo = 3 }),
}
local grenadier = {
  look = { head = "bearded", headgear = "bandana", torso = "singlet", arms = "bare" }, belt = "grenade_belt",
  arms = arms.brandishing "kit/grenade", fire = "Gran", attack_clip = arms.throw, extras = arms.release_point,
  attack = 17, speed = 4,
  brain = thrower("AIGrenade", shots.grenade, 2.6), dies_with = "enemies/death_2",
}
local rocketeer = {
  look = { headgear = "flight_helmet", torso = "jacket", pack = "rockets", gear = "#c9661a" },
  weapon = arms.missile_tube, attack = 21, speed = 3, dies_with = "enemies/death_3",
  brain = shooter("AIshootraceta", shots.shoulder_missile, nil, "enemies/rocket", { CurAmmo = 2 }),
}
local kneeling = { stance = kneel, speed = 0 }
local riding = { speed = 0, body = false }
local function rider(row, health, fields)
  local shot = row.weapon and { Bullet = shots.rider_bullet }
  return merge(row, riding, { hp = 500, health = mortal(health), circles = true, brain = merge(row.brain, shot) },
    fields)
end
local hatch_grenadier = merge(grenadier, riding, {
  look = merge(grenadier.look, { headgear = "flight_helmet" }), stance = kneel, hp = 500, attack = 20, held = true,
  attack_clip = merge(arms.throw, { length = 3, loop = true }),
})

local rows = {
  rifleman = merge(rifleman, { hp = 400, health = mortal "AIShoot" }),
  commando = merge(commando, { hp = 500, health = mortal "AIShootTATA" }),
  heavy_gunner = merge(heavy_gunner, { hp = 500, health = mortal "AIShootTATA1" }),
  grenadier = merge(grenadier, { hp = 300, health = mortal("AIGR", "AIDead24") }),
  rocketeer = merge(rocketeer, { hp = 500, health = mortal "Aihelraceta" }),
  bazooka = {
    look = { head = "moustached", headgear = "steel_helmet", pack = "rockets", gear = canvas }, weapon = arms.bazooka,
    hp = 500, health = mortal "AIShootBAZOOKA", attack = 21, speed = 3,
    brain = shooter("AIControlBAZOOKA", shots.rocket, 16, "enemies/rocket", { CurAmmo = 1 }),
  },
  guard = {
    look = { head = "stern", headgear = "peaked_cap", torso = "coat" }, weapon = arms.carbine, held = true,
    hp = 500, health = mortal("AIGranSIT2", nil, { DinamiteOn = ref "Weapon" }), corpse_stays = true,
    attack = 16, speed = 3.5, brain = shooter("AIControlShoot2", shots.light_bullet, 18, rifle_shot,
      { fireDelay = 1.1 }),
  },
  sniper = {
    look = { head = "masked", headgear = "hood", torso = "poncho" }, weapon = arms.long_rifle, aim = 14,
    hp = 200, health = mortal "AIShoot3", attack = 24, speed = 0,
    brain = shooter("AIControlShoot3", shots.bullet, 20, "enemies/sniper"),
  },
  roof_gunner = {
    look = { head = "stern", face = "scarf", headgear = "beanie", torso = "jacket" }, weapon = arms.machine_gun,
    aim = 30,
    hp = 200, health = mortal "AIShoot4", attack = 21, speed = 0,
    brain = shooter("AIControlShoot4", shots.light_bullet, 16, burst_shot),
  },
  kneeling_rifleman = merge(kneeling, {
    look = { headgear = "steel_helmet", pack = "radio" }, weapon = arms.long_rifle, held = true, circles = true,
    hp = 500, health = mortal "AIShootSIT1", attack = 21,
    brain = shooter("AIControlShootSIT1", shots.bullet, 19, rifle_shot, { fireDelay = 1.7 }),
  }),
  kneeling_gunner = merge(kneeling, {
    look = { headgear = "night_helmet", torso = "armour" }, weapon = arms.machine_gun,
    hp = 500, health = mortal "AIShootSIT2", attack = 20,
    brain = shooter("AIControlShootSIT2", shots.light_bullet, 21, burst_shot),
  }),
  kneeling_grenadier = merge(grenadier, kneeling, {
    look = { head = "gas_mask", headgear = "cap", torso = "singlet", arms = "bare" },
    arms = arms.brandishing "shots/stick_grenade",
    hp = 500, health = mortal "AIGranSIT1", attack = 21, brain = thrower("AIGrenadeSIT1", shots.timed_grenade, 3),
  }),

  rider_rifleman = rider(rifleman, "AIShootCar", { stance = kneel }),
  rider_commando = rider(commando, "AIShootCar1", { stance = kneel, attack = 19 }),
  rider_gunner = rider(heavy_gunner, "AIShootCar2", { stance = kneel }),
  rider_grenadier = rider(grenadier, "AIShootCar3", { attack = 20 }),
  carrier_grenadier = merge(hatch_grenadier, {
    health = mortal "AIGranSITBTR", brain = thrower("AIGrenadeSITBTR", shots.grenade, 3),
  }),
  tank_grenadier = merge(hatch_grenadier, {
    health = { "AIGranSITTANK", anim = enemy.itself, AIDead1 = ref "DeathSound" },
    brain = thrower("AIGrenadeSITTANK", shots.timed_grenade, 3),
  }),
  tank_gunner = merge(riding, {
    look = { headgear = "flight_helmet", torso = "jacket" }, weapon = arms.machine_gun, stance = kneel, aim = 12,
    hp = 300, health = { "HealhTANKPULEM", anim = enemy.itself, AIDead1 = ref "DeathSound", ai = enemy.itself },
    attack = 23, fire = "shoot Bool", on_death = { { hide = ref "HitBox" } },
    brain = shooter("TANKPULEM", shots.light_bullet, 20, burst_shot, { CurAmmo = 3 }),
  }),
}

local function canopy()
  return parts.drawn("Parachute", "aircraft/parachute", {
    position = { 0.3, 3.4 }, order = order.enemies - 1,
    components = { parts.playing(2.2, true, { rotation = parts.swing(2.2, -7, 7) }) },
  })
end

local landing = { PARASHUTE = ref "Parachute", AIPARASHUTEOFF = ref "Landing" }
local dropping = { Parashute = ref "Parachute", AIPARASHUTEOFF = ref "Landing" }
local airborne = { tag = "AIPARASHUTE", body = { drag = 5.5 }, extras = canopy }
local jumpsuit = { headgear = "flight_helmet", pack = "rucksack", cloth = "#a3a5b4", trousers = "#8a8c9b" }

local paratroopers = {
  -- He holds his fire until he is down.
  para_rifleman = merge(rifleman, airborne, {
    look = jumpsuit, held = true, hp = 200, health = mortal("AIHEPARASUTE", nil, dropping), woken_by_landing = true,
    brain = shooter("ControlPARASHUTE", shots.bullet, 19, rifle_shot, merge(landing, { fireDelay = 1.5 })),
  }),
  para_grenadier = merge(grenadier, airborne, {
    look = merge(jumpsuit, { head = "bearded", arms = "bare" }),
    hp = 300, health = mortal("PARASUTEGRAN", "AIDead24", dropping),
    brain = thrower("AIGrenadePARASHUTE", shots.grenade, 2.8, landing),
    extras = function() return { canopy(), arms.release_point() } end,
  }),
  para_rocketeer = merge(rocketeer, airborne, {
    look = merge(jumpsuit, { pack = "rockets", gear = "#c9661a" }), hp = 500,
    health = mortal("Aihelraceta1", nil, dropping),
    brain = shooter("AIshootraceta1", shots.shoulder_missile, nil, "enemies/rocket", landing),
  }),
}

--- A drop: the trooper high above `at`, and the marker there that takes his parachute off.
local function drop(row, options)
  local waits = row.woken_by_landing
  local trooper = soldier.build(row, merge(options, {
    name = "Trooper", at = { 0, options.height or 23 }, active = true, asleep = waits or options.asleep,
    components = { waits and { "PARASUTEOFF", PARASHUTE = ref "Parachute" } or false, options.components or false },
  }))
  return {
    name = options.name or row.name, position = options.at, active = options.active,
    components = { { "SoundSource", sound = "enemies/parachute", playWhenShown = true, positional = true } },
    children = { trooper, {
      name = "Landing", tag = "AIPARASHUTEOFF", layer = "Marker", components = {
        { "BoxCollider", trigger = true, size = { 14, 3 }, offset = { 0, -0.5 } },
        waits and { "PARASUTEOFF2", AI = ref "Trooper" } or false,
      },
    } },
  }
end

return merge(enemy.prefabs(rows, soldier.build), enemy.prefabs(paratroopers, drop))
