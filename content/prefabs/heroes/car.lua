-- The player's cars, wired to the display of display.lua and the controls of controls.lua.
local display = require "prefabs.heroes.display"
local effects = require "prefabs.effects"
local figure = require "prefabs.figure"
local garage = require "prefabs.heroes.garage"
local order = require "prefabs.order"
local outfits = require "prefabs.heroes.outfits"
local shots = require "prefabs.heroes.shots"

local at = figure.at
local cars = {}

local shield_seconds = 8 -- and one more for each level that is bought

local gun_controller = {
  parameters = { MINIGUN = "bool", reloadjeep1 = "bool" },
  layers = { {
    start = "ready",
    states = {
      ready = {},
      fire = { clip = { length = 0.08, tracks = {
        Barrel = { x = { { 0, -0.25 }, { 0.08, 0, "out" } } }, Flash = { shown = { { 0, true }, { 0.04, false } } },
      } } },
      reload = { clip = { length = 2.5, tracks = {
        Barrel = { rotation = { { 0, 0 }, { 0.3, 32 }, { 1.1, 28 }, { 1.3, 36 }, { 2.1, 30 }, { 2.45, 0 } } },
      } } },
    },
    transitions = {
      { to = "reload", when = { "reloadjeep1" } },
      { from = { "ready", "fire", "reload" }, to = "fire", when = { "MINIGUN" } },
      { from = { "fire", "reload" }, to = "ready", atEnd = true },
    },
  } },
}

local function leaning(degrees)
  return { length = 1, loop = true, tracks = { Torso = { rotation = { { 0, degrees } } } } }
end

local driver_controller = {
  parameters = { ground = "bool" },
  layers = { {
    start = "coast", states = { coast = { clip = leaning(0) }, drive = { clip = leaning(6) } },
    transitions = {
      { to = "drive", when = { "ground" }, blend = 0.3 }, { to = "coast", when = { "not ground" }, blend = 0.3 },
    },
  } },
}

local function gun(car)
  local fire_rate = 0.09
  local script = {
    "FireScript2D", speed = 95, fireRate = fire_rate, minAngle = -25, maxAngle = 70, zRotate = ref "Gun",
    bullet = shots.car_bullet, Shooter = ref "Bore", shell = shots.case, shellExtractor = ref "Port",
    anim = ref "Gun", soundpulemet = ref "Report", Sound = shots.sound "guns/reload_rifle",
    joystickThumb = ref "Joysticks/Aim/Thumb", patron = ref "Rounds",
  }
  for number = 1, display.belt_length do script["panton" .. number] = ref("Belt/" .. number) end
  local mount = garage.gun(car)
  mount.tag = "Gunsight"
  mount.components = { { "Animator", controller = gun_controller }, script }
  table.insert(mount.children, {
    { name = "Bore", position = { 2, 0 } }, { name = "Port", position = { 0, 0.4 }, rotation = 20 },
    { name = "Flash", active = false, position = at(90, 0), scale = 1.3,
      components = { { "Sprite", picture = "weapons/shots/flash", order = order.hero + 4 } } },
    { name = "Report", active = false, components = {
      { "SoundSource", sound = "guns/car_gun", playWhenShown = true, every = fire_rate + 0.01, pitchSpread = 0.04 },
    } },
  })
  return mount
end

local function wheel(car, side)
  local object = garage.wheel(car, side)
  object.layer = "Wheel"
  object.components = {
    { "Body", mass = 2, angularDrag = 1.6 }, { "CircleCollider", radius = car.wheel / 25, friction = 6 },
  }
  local joint = { "WheelJoint", wheel = ref(object), frequency = 3.2, damping = 0.7 }
  return { object, { name = side == 1 and "Front axle" or "Back axle", components = { joint } } }
end

local function spray(name, car, side)
  return { name = name, active = false, position = at(side * (car.axle + 16), -car.wheel), components = {
    { "Particles", picture = "effects/particles/puff", order = order.hero - 1, rate = 14, loop = true,
      life = { 0.4, 0.7 }, speed = { 2, 5 }, direction = 90 - side * 60, spread = 40, size = { 0.4, 0.8 },
      sizes = { 0.5, 1.3 }, colours = { "#d8c4a490", "#d8c4a400" } },
  } }
end

local function engine_note(name, pitch, volume, active)
  return { name = name, active = active, components = {
    { "SoundSource", sound = "vehicles/car", loop = true, playWhenShown = true, pitch = pitch, volume = volume },
  } }
end

-- The ram and the shield have bodies of their own, so that what they touch does not count as touching the car.

local function ram(car)
  return { name = "Ram", tag = "Player2", layer = "HeroShot", components = {
    { "Body", type = "kinematic" },
    { "BoxCollider", size = at(2 * car.axle + 116, 90), offset = at(0, 10), trigger = true },
  } }
end

--- The driver as a mission's triggers meet him.
local function seat()
  return { name = "Seat", tag = "Player", layer = "Passenger", components = {
    { "Body", type = "kinematic" }, { "CircleCollider", radius = 0.5, trigger = true },
  } }
end

local shimmer = { length = 0.5, loop = true, tracks = { Bubble = { alpha = { { 0, 1 }, { 0.25, 0.6 }, { 0.5, 1 } } } } }

local function shield()
  return {
    name = "Shield", tag = "Eny", layer = "Shield", active = false, position = { 0, 1.6 },
    components = {
      { "Body", type = "kinematic" }, { "CircleCollider", radius = 7 }, { "Animator", clip = shimmer },
      { "SoundSource", sound = "arena/shield", playWhenShown = true },
    },
    children = {
      { name = "Bubble", scale = 7 * 25 / 40, components = {
        { "Sprite", picture = "weapons/shots/shield", order = order.effects },
      } },
      shots.by_level("LoadShieldLevel", function(level)
        local fall = { "WhenShown", delay = shield_seconds + level - 1, calls = { { hide = ref "Shield" } } }
        return { name = "Timer", components = { fall } }
      end),
    },
  }
end

local function wreck()
  return { name = "Wreck", active = false, components = { { "Shake2" } }, children = {
    { name = "Hulk", components = { { "Sprite", picture = "cars/parts/wreck", order = order.hero } } },
    effects.big_blast { at = { 0, 2 }, sound = false }, effects.fire { at = { 2, 1 }, size = 1.3 },
    effects.fire { at = { -2.5, 1 } },
  } }
end

local function drivable(car, position)
  local half = car.axle + 48
  local health = {
    "CARHealth", speeds = ref(car.name), target = ref(car.name), Nuke = ref "Wreck", DeadCAR = ref "Crash",
    Vehic = ref "Bodywork", wheel1 = ref "Front wheel", wheel2 = ref "Back wheel", Car = ref "Running",
    root = ref "Driver", anim_collarbone = ref "Gun", Check = ref "Engine warning", Smoke = ref "Smoke",
    buttonmedic = ref "Use medkit", Sound = effects.heal { template = true, size = 1.8, sound = "hero/medkit" },
  }
  display.wire_health(health)
  return {
    name = car.name, tag = "Player2", layer = "Hero", active = false,
    position = { position[1], position[2] + (car.wheel + 6) / 25 },
    components = {
      -- The weight hangs below the axles, which keeps the car on its wheels.
      { "Body", mass = 10, angularDrag = 4, centreOfMass = { 0.3, -1.1 } },
      { "PolygonCollider", friction = 0.2, points = {
        at(-car.axle, -4), at(car.axle, -4), at(half, 22), at(half, 62), at(36, car.roof), at(-60, car.roof),
        at(-half, 62), at(-half, 22),
      } },
      { "Animator", controller = driver_controller },
      { "CarController", frontwheel = ref "Front axle", backwheel = ref "Back axle", speedB = -380, torqueF = 330,
        torqueB = 330, anim = ref(car.name), target = ref(car.name), arrow = ref "Needle",
        Rockets = shots.car_rocket, Napalms = shots.napalm, shootVelocity = 40,
        Rocket1 = ref "Launch 1", Rocket2 = ref "Launch 2", Rocket3 = ref "Launch 3",
        buttonrocket = ref "Use rockets", buttonnapalm = ref "Use napalm",
        GrizeGo = ref "Spray behind", GrizeZad = ref "Spray ahead", Cargo = ref "Revving" },
      health, { "UpdateCar1", obj = ref(car.name) },
    },
    children = {
      garage.driver(car, outfits.mannequin), garage.body(car), gun(car), wheel(car, -1), wheel(car, 1),
      -- Enemies aim at the tag "Player", and the camera follows the tag "Position".
      seat(), { name = "Follow point", tag = "Position" },
      { name = "Launch 1", position = { 4, 2.6 }, rotation = -2 }, { name = "Launch 2", position = { 4, 1.6 } },
      { name = "Launch 3", position = { 4, 3.6 }, rotation = 3 },
      { name = "Running", children = {
        engine_note("Idling", 0.8, 0.5, true), engine_note("Revving", 1.25, 0.8, false), ram(car), shield(),
        spray("Spray behind", car, -1), spray("Spray ahead", car, 1),
      } },
      shots.mine { 4, 3 },
      effects.smoke { active = false, at = at(car.axle, 64), size = 1.2 }, wreck(),
      { name = "Crash", components = {
        { "SoundSource", sound = "blasts/vehicle", playWhenShown = true, enabled = false },
      } },
    },
  }
end

--- The object "Cars", which holds all five behind their loader, and the loader that dresses their drivers.
function cars.build(options)
  local entries, list = {}, {}
  for number, car in ipairs(garage) do
    entries[number] = drivable(car, options.at)
    if number > 1 then table.insert(entries[number].components, { "UpdateCar" .. number }) end
    list[number] = ref(entries[number])
  end
  return {
    { name = "Cars", children = entries, components = { { "LoadCharacterCar", playerscar = list } } },
    outfits.loader(ref "Cars"),
  }
end

--- The calls that show the part of that name on whichever car is driven.
function cars.show(part)
  local calls = {}
  for number, car in ipairs(garage) do calls[number] = { show = ref("Cars/" .. car.name .. "/" .. part) } end
  return calls
end

return cars
