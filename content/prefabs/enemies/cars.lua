-- Jeeps, pick-ups, patrol cars, the troop van and the getaway car.
local effects = require "prefabs.effects"
local enemy = require "prefabs.enemies.enemy"
local models = require "prefabs.enemies.models"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"
local shots = require "prefabs.enemies.shots"
local vehicle = require "prefabs.enemies.vehicle"

local merge, gunner, paints = parts.merge, vehicle.gunner, vehicle.paints
local rattle, thump = "enemies/machine_gun", "enemies/mortar"

local function light_health(kind, roles)
  return vehicle.health(kind, merge({ Look = "JEEP", Wheels = "WEELS1 WEELS2", DeathSound = "JEEPsound" }, roles))
end

local function pickup_health(kind)
  return vehicle.health(kind, { Look = "humvee10", Wheels = "WEEL1 WEEL2", DeathSound = "JEEPsound3", itself = "Obj" })
end

local function convoy_health(kind, roles)
  return vehicle.health(kind,
    merge({ Look = "humvee", Wheels = "WEELS1 WEELS2", DeathSound = "JEEPsound2", itself = "GL" }, roles))
end

local function bursts(shot)
  return gunner("AIControJEEP", shot, 22, { SHOOTJEEP = rattle }, { CurAmmo = 3 })
end

local function convoy_bursts(kind, speed)
  return gunner(kind, shots.slug, speed or 22, { shootAi1 = rattle }, { CurAmmo = 3 })
end

local escort = {
  model = models.patrol_car, paint = paints.night, hp = 2000, attack = 21, speed = 6, lasts = 2.2, mover = "GoHelicfon",
  components = { { "EdgeCollider", points = { { -3, 3 }, { 3, 3 } } } },
}

local sliding_door = {
  start = "shut",
  states = {
    shut = { clip = { length = 0.3, tracks = { Door = { x = { { 0, 0 } } } } } },
    open = { clip = { length = 0.3, tracks = { Door = { x = { { 0, 2.55 } } } } } },
  },
  transitions = {
    { from = "shut", to = "open", when = { "Dooron" }, blend = 0.4 },
    { from = "open", to = "shut", when = { "not Dooron" }, blend = 0.4 },
  },
}

--- Pulling up on `parameter`: the body pitches onto its nose, rocks back and settles, and rises level as it moves off.
local function pulling_up(parameter)
  local body = "Superstructure"
  return {
    start = "driving",
    states = {
      driving = {},
      standing = { clip = { length = 1.1, tracks = { [body] = {
        rotation = { { 0, 0 }, { 0.16, 2.4, "out" }, { 0.5, -0.9 }, { 0.8, 0.35 }, { 1.1, 0 } },
        y = { { 0, 0 }, { 0.16, -0.12, "out" }, { 0.5, 0.05 }, { 1.1, 0 } },
      } } } },
    },
    transitions = {
      { from = "driving", to = "standing", when = { parameter } },
      { from = "standing", to = "driving", when = { "not " .. parameter }, blend = 0.3 },
    },
  }
end

local van = {
  model = models.van, layers = { sliding_door, pulling_up "furg2stop" }, tag = "Eny", carried = true,
  parameters = { Dooron = "bool", furg2stop = "bool" },
  extras = function()
    return effects.dust { name = "Brakes", active = false, size = 2.5, at = { -3.5, 0.3 }, sound = "vehicles/brake" }
  end,
}

local cars = enemy.prefabs({
  jeep = {
    model = models.jeep, hp = 1000, attack = 20, speed = 6, lasts = 2, brain = bursts(shots.slug),
    health = light_health("AIHEALTHJEEP", { Remains = "REm", itself = "Obj" }),
  },
  buggy = {
    model = models.buggy, hp = 1200, attack = 18, speed = 9, brain = bursts(shots.air_slug),
    health = light_health "AIHEALTHJEEP0",
  },
  technical = {
    model = models.technical, paint = paints.dust, hp = 1200, attack = 19, speed = 6, brain = bursts(shots.high_slug),
    health = light_health "AIHEALTHJEEP01",
  },
  gun_truck = {
    model = models.gun_truck, hp = 1500, attack = 20, speed = 4, brain = bursts(shots.high_slug),
    health = light_health("AIHEALTHJEEP00", { Wheels = "WEELS1 WEELS2 WEELS3 WEELS4" }),
  },
  -- Unarmed: its brain never engages, and is there because its death switches one off.
  tanker = {
    model = models.tanker, paint = paints.dust, right = true, carried = true, hp = 1500, engage = 0, attack = 0,
    brain = merge(bursts(shots.slug), { Shooter = ref "Seat" }),
    health = light_health("AIHEALTHJEEP00", { Wheels = "WEELS1 WEELS2 WEELS3 WEELS4" }),
  },
  mortar_pickup = {
    model = models.mortar_pickup, hp = 1000, attack = 19, speed = 5,
    brain = gunner("AIControJEEP2", shots.lobbed_bomb, 13, { SHOOTJEEP = thump }, { CurAmmo = 1 }),
    health = light_health("AIHEALTHJEEP4", { Remains = "REm" }),
  },
  gas_pickup = {
    model = models.gas_pickup, paint = paints.ash, hp = 2000, attack = 19, speed = 5, lasts = 2.4,
    brain = gunner("AIControJEEP3", shots.gas_canister, 15, { SHOOTJEEP3 = thump }, { fireDelay = 4 }),
    health = pickup_health "AIHEALTHJEEP3",
  },
  chase_pickup = {
    model = models.chase_pickup, paint = paints.night, right = true, hp = 2000, attack = 14, speed = 9, lasts = 2.4,
    brain = gunner("AIControJEEP4", shots.air_slug, 26, { SHOOTJEEP3 = rattle }, { fireDelay = 1.2 }),
    health = pickup_health "AIHEALTHJEEP04",
  },
  gatling_jeep = {
    model = models.gatling_jeep, paint = paints.night, hp = 2000, attack = 20, speed = 6, lasts = 2,
    brain = convoy_bursts "JEEPRUN0", health = convoy_health("AIHEALTHJEEP2", { Fittings = "ai gun" }),
  },
  patrol_car = {
    model = models.patrol_car, hp = 2000, attack = 21, speed = 5, lasts = 2.2,
    brain = convoy_bursts "JEEPRUN3", health = convoy_health "AIHEALTHJEEP5",
  },
  escort_car = merge(escort, { brain = convoy_bursts "JEEPRUN4", health = convoy_health "AIHEALTHJEEP6" }),
  pursuit_car = merge(escort, {
    right = true, attack = 16, brain = convoy_bursts("JEEPRUNGOGOGO", 16),
    health = convoy_health "AIHEALTHJEEPGOGOGO",
  }),
  van = van,
  lorry = merge(van, { model = models.lorry, layers = { pulling_up "Furgstop" }, parameters = { Furgstop = "bool" } }),
  gun_van = merge(van, { model = models.gun_van, attack = 24, brain = convoy_bursts "JEEPRUN5" }),
}, vehicle.build)

local function sprung_wheel(name, x)
  return parts.drawn(name .. "Wheel", "running_gear/tyre", {
    position = parts.px(x, 22), order = order.vehicles + 1, components = {
      { "Body", mass = 0.5 }, { "CircleCollider", radius = 0.88, friction = 3 },
    },
  }), { name = name .. "Axle", components = { { "WheelJoint", wheel = ref(name .. "Wheel") } } }
end

--- For a story: an officer's jeep that drives off to the right on its own wheels.
function cars.getaway_car(options)
  options = options or {}
  local function facing_right(picture, position)
    return parts.drawn("Look", picture, { position = position, scale = { -1, 1 }, order = order.vehicles })
  end
  local name = options.name or "GetawayCar"
  return {
    name = name, position = options.at, active = options.active, layer = "Debris",
    components = {
      { "Body", mass = 4, centreOfMass = { 0, 0.8 } }, { "BoxCollider", size = { 8, 1.4 }, offset = { 0, 2.1 } },
      parts.firing("ground", { tracks = { Dust = { shown = { { 0, true }, { 0.7, false } } } } }),
      parts.hum "vehicles/jeep",
      { "carControllerAIscene", enabled = not options.asleep, anim = ref(name), frontwheel = ref "FrontAxle",
        backwheel = ref "BackAxle", speedF = math.deg((options.speed or 14) / 0.88), torqueF = 40 },
    },
    children = {
      facing_right("guns/crewman", parts.px(0, 60)), facing_right "cars/jeep",
      { sprung_wheel("Front", 64) }, { sprung_wheel("Back", -64) }, effects.dust { at = { -3.5, 0.3 }, active = false },
    },
  }
end

return cars
