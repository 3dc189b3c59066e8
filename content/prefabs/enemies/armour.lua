-- Carriers, tanks and rocket trucks.
local enemy = require "prefabs.enemies.enemy"
local infantry = require "prefabs.enemies.infantry"
local models = require "prefabs.enemies.models"
local parts = require "prefabs.enemies.parts"
local shots = require "prefabs.enemies.shots"
local vehicle = require "prefabs.enemies.vehicle"

local merge, px, gunner, paints = parts.merge, parts.px, vehicle.gunner, vehicle.paints
local rattle, boom, whoosh = "enemies/machine_gun", "enemies/cannon", "enemies/rocket"

local function carrier(brain, health, row)
  return merge({
    model = models.carrier, hp = 5000, attack = 22, speed = 4.5, fire = "Runshoot", lasts = 2.5,
    brain = gunner(brain, shots.slug, row and row.right and 16 or 22, { shootAi1 = rattle }, { CurAmmo = 3 }),
    health = vehicle.health(health, { Look = "remhumvee", Wheels = "w1 w2 w3 w4", DeathSound = "JEEPsound2" }),
  }, row)
end

local function cannon(kind, speed)
  return gunner(kind, shots.shell, speed or 19, { SHOOTTANK = boom }, { fireDelay = 2.6 })
end

local function salvo(kind, shot, rounds)
  return gunner(kind, shot, 21, { SHOOTTANK = boom }, { CurAmmo = rounds })
end

local function tank(health, row)
  return merge({
    model = models.tank, hp = 3000, attack = 23, speed = 3.5, fire = "shoot", lasts = 2.4,
    health = vehicle.health(health,
      { Look = "TANK", Fittings = "Black", Wheels = "Gus1 Gus2", DeathSound = "TANKsound", itself = "Obj" }),
  }, row)
end

local launcher = {
  "CONTROLRACETA", slider = ref "Bar", engaugeDistance = 35, attackDistance = 25, moveSpeed = 0,
  Shooter = ref "Muzzle2", Bullet = shots.rail_missile, raceta = ref "Missile",
}

--- A further gun of the fortress, with a brain of its own on the same bar.
local function gun_deck(kind, muzzle, shot, speed, pause, options)
  local brain = { kind, slider = ref "Bar", engaugeDistance = 35, attackDistance = 25, moveSpeed = 0,
    Shooter = ref "Port", Bullet = shot, speed = speed, fireDelay = pause, ["SHOOT" .. kind:sub(-4)] = boom }
  return {
    name = "Deck", position = px(0, muzzle[2]),
    components = {
      { "SoundSource", positional = true },
      parts.firing("shoot Bool", { tracks = { Flash = parts.blink } }),
      merge(brain, enemy.ranges(brain, options)),
    },
    children = { { name = "Port", position = px(muzzle[1], 0), children = { parts.flash(nil, 1.5) } } },
  }
end

local raising_rack = {
  start = "stowed",
  states = {
    stowed = {},
    raised = { clip = { length = 1.6, tracks = { Rack = { rotation = { { 0, 0 }, { 1.6, -58 } } } } } },
  },
  transitions = { { from = "stowed", to = "raised", when = { "raketa" } } },
}

local function rack_brain()
  return { name = "Battery", components = {
    { "SoundSource", positional = true },
    { "ShootRACETA", enabled = false, engaugeDistance = 40, attackDistance = 40, Shooter = ref "Muzzle2",
      Bullet = shots.barrage_rocket, speed = 12, shootAi1 = whoosh, CurAmmo = 3 },
  } }
end

return enemy.prefabs({
  carrier = carrier("BTRRUN", "HEALHBTRRUN"),
  convoy_carrier = carrier("BTRRUN2", "HEALHBTRRUN2", { paint = paints.dust }),
  pursuit_carrier = carrier("BTRRUN3", "HEALHBTRRUN3", { paint = paints.night, right = true, attack = 16 }),
  tank = tank("AIHEALTHTANK", { brain = cannon "AIControTANK" }),
  convoy_tank = tank("AIHEALTHTANKGOGOGO", { brain = cannon "AIControTANKGOGOGO", paint = paints.dust,
    mover = "GoTANK" }),
  pursuit_tank = tank("AIHEALTHTANKGOGOGO2", {
    brain = cannon("AIControTANKGOGOGO2", 12), paint = paints.night, right = true, attack = 17, mover = "GoTANK",
  }),
  flak_tank = tank("AIHEALTHTANK6", { model = models.flak_tank, brain = salvo("AIControTANK5", shots.flak, 4) }),
  missile_tank = tank("AIHEALTHTANK7", {
    model = models.missile_tank, paint = paints.ash, brain = { "AIControTANK6" }, also = launcher,
  }),
  wheeled_tank = tank("AIHEALTHTANK4", {
    model = models.wheeled_tank, paint = paints.ash, hp = 2300, speed = 5, brain = cannon "AIControTANK",
    health = vehicle.health("AIHEALTHTANK4",
      { Look = "TANK", Wheels = "weels1 weels2 weels3 weels4", DeathSound = "TANKsound", itself = "Obj" }),
  }),
  assault_gun = {
    model = models.assault_gun, hp = 2500, attack = 23, speed = 3,
    brain = gunner("AIControTANK2", shots.shell, 19, { SHOOTTANK2 = boom }, { fireDelay = 2.2 }),
    health = vehicle.health("AIHEALTHTANK2",
      { Look = "tr9", Wheels = "WEEL1 WEEL2 WEEL3 WEEL4", DeathSound = "TANKsound2" }),
  },
  launcher_truck = {
    model = models.launcher_truck, paint = paints.dust, hp = 1600, most = 3800, attack = 23, speed = 3, lasts = 3,
    brain = { "ShootRACETA2", Shooter = ref "Muzzle", Bullet = shots.rising_missile, shootAi1 = whoosh, CurAmmo = 3 },
    health = vehicle.health("AIHEALTHTANK8",
      { Superstructure = "Kuz", Wheels = "Wheels", DeathSound = "TANKsound", itself = "Obj" }),
  },

  rocket_truck = tank("AIHEALTHTANK3", {
    model = models.rocket_truck, paint = paints.night, hp = 3500, attack = 24,
    brain = gunner("AIControTANK3", shots.field_shell, 18, { SHOOTTANK = boom }, { fireDelay = 3.4 }),
    layers = { raising_rack }, parameters = { raketa = "bool" }, extras = rack_brain,
  }),
  mammoth = tank("AIHEALTHTANK5", {
    model = models.mammoth, paint = paints.night, attack = 24, speed = 2.5,
    brain = salvo("AIControTANK4", shots.heavy_flak, 3), also = launcher,
    crew = function() return { infantry.tank_grenadier() } end,
    extras = function() return parts.shield(11, 9, 1.4, 2) end,
  }),
  fortress = {
    model = models.fortress, hp = 2500, attack = 24, speed = 2,
    brain = gunner("AIControBTR", shots.air_slug, 24, { SHOOTBTR = rattle }, { CurAmmo = 5 }),
    health = vehicle.health("AIHEALTHBTR", { Look = "tr5", Wheels = "Weels", Remains = "remtr",
      DeathSound = "BTRsound" }),
    extras = function(options)
      return {
        gun_deck("AIControBTR2", { -194, 132 }, shots.heavy_flak, 18, 2.3, options),
        gun_deck("AIControBTR3", { -64, 166 }, shots.light_bomb, 20, 3.7, options),
      }
    end,
  },
}, vehicle.build)
