-- How each ground vehicle is put together, in picture pixels with y up, facing left.
--
-- A chassis has a `hull`, `wheels` ({ x, size }) or a `track`, the `size` of its hit box, an `engine` sound and a
-- `seat` for crew. Fittings are { picture, x, y } in drawing order, behind the hull unless `front`. The one with a
-- `muzzle` is the gun (a launcher besides it is `second`), and the `loose` one is thrown off when the vehicle blows up.
local merge = require("prefabs.enemies.parts").merge

local function axles(size, ...)
  local wheels = {}
  for i, x in ipairs { ... } do wheels[i] = { x, size } end
  return wheels
end

local jeep = { hull = "cars/jeep", wheels = axles(1, -64, 64), size = { 210, 104 }, engine = "jeep", seat = { 72, 72 } }
local pickup = { hull = "cars/pickup", wheels = axles(1, -72, 70), size = { 234, 104 }, engine = "jeep",
  seat = { 62, 60 } }
local buggy = { hull = "cars/buggy", wheels = { { -64, 0.86 }, { 58, 1.14 } }, size = { 190, 100 }, engine = "jeep" }
local patrol_car = {
  hull = "cars/armoured_car", wheels = axles(1.05, -74, 72), size = { 240, 116 }, engine = "jeep", seat = { 56, 96 },
}
local truck = {
  hull = "cars/truck", wheels = axles(1, -104, -56, 58, 110), size = { 296, 120 }, engine = "truck", seat = { 10, 76 },
}
local van = { hull = "cars/van", wheels = axles(1.05, -88, 104), size = { 284, 150 }, engine = "truck",
  seat = { 0, 152 } }
local carrier = {
  hull = "armour/carrier", wheels = axles(1.1, -96, -42, 42, 96), size = { 290, 114 }, engine = "truck",
  seat = { 60, 88 },
}
local wheeled = {
  hull = "armour/wheeled_hull", wheels = axles(1, -90, -36, 40, 94), size = { 270, 120 }, engine = "truck",
  seat = { 24, 120 },
}
local tank = { hull = "armour/tank_hull", track = 1, size = { 290, 122 }, engine = "tank", seat = { 30, 122 } }

local function gun(picture, x, y, reach, fields)
  return merge({ "guns/" .. picture, x, y, muzzle = { -reach, 0 } }, fields)
end

local function turret(picture, x, y)
  return { "armour/" .. picture, x, y, loose = true }
end

local function fitted(chassis, ...)
  return merge(chassis, { fittings = { ... } })
end

local function manned_jeep(picture, reach)
  return fitted(jeep, { "guns/crewman", 8, 60 }, { "guns/post", -40, 92 },
    gun(picture, -40, 92, reach, { loose = true }))
end

local function pickup_with(picture, reach, tilt, y)
  return fitted(pickup, { "guns/cradle", 56, 94 }, { "guns/post", 56, y },
    gun(picture, 56, y, reach, { rotation = tilt, loose = true }))
end

local function missile(x, y)
  return { "shots/missile", x, y, name = "Missile", muzzle = { -10, 0 }, second = true }
end

return {
  jeep = manned_jeep("machine_gun", 62),
  gatling_jeep = manned_jeep("gatling", 68),
  buggy = fitted(buggy, { "guns/crewman", 6, 34 }, gun("machine_gun", -48, 72, 62, { scale = 0.9, loose = true })),
  technical = fitted(pickup, { "guns/crewman", 62, 74 }, { "guns/post", 16, 112 },
    gun("machine_gun", 16, 112, 62, { loose = true })),
  mortar_pickup = pickup_with("mortar", 76, -38, 100),
  gas_pickup = pickup_with("grenade_gun", 46, -28, 118),
  chase_pickup = fitted(pickup, { "guns/crewman", 28, 84 }, { "guns/post", -20, 126 },
    gun("gatling", -20, 126, 68, { rotation = 14, loose = true })),
  patrol_car = fitted(patrol_car, gun("autocannon", -20, 106, 78), turret("carrier_turret", 6, 93)),
  gun_truck = fitted(truck, gun("twin_cannon", 46, 134, 98), { "guns/cradle", 86, 100 },
    turret("flak_turret", 86, 106)),
  tanker = fitted(merge(truck, { size = { 296, 146 }, seat = { 84, 148 } }),
    { "cars/fuel_tank", 54, 76, loose = true }),
  launcher_truck = fitted(truck, { "guns/cradle", 100, 102 },
    gun("rocket_rack", 100, 102, 110, { rotation = -36, loose = true })),
  rocket_truck = fitted(truck, { "guns/cradle", 104, 102 },
    { "guns/rocket_rack", 104, 102, name = "Rack", loose = true, muzzle = { -110, 16 }, second = true },
    gun("cannon", -96, 84, 124, { scale = 0.8, front = true })),
  carrier = fitted(carrier, gun("autocannon", -46, 101, 78), turret("carrier_turret", -20, 87)),
  assault_gun = fitted(wheeled, gun("cannon", -70, 94, 124, { scale = 1.1 }), turret("casemate", 0, 76)),
  wheeled_tank = fitted(wheeled, gun("cannon", -46, 99, 124), turret("tank_turret", 10, 75)),
  tank = fitted(tank, gun("cannon", -56, 100, 124), turret("tank_turret", 0, 76)),
  flak_tank = fitted(tank, gun("twin_cannon", -40, 100, 98), turret("flak_turret", 0, 76)),
  missile_tank = fitted(tank, turret("missile_turret", 0, 76), missile(0, 130)),
  lorry = fitted(truck, { "guns/crewman", 24, 72 }, { "guns/crewman", 70, 72 }, { "guns/crewman", 116, 72 }),
  van = fitted(van, { "cars/van_door", 0, 0, name = "Door", front = true }),
  gun_van = fitted(van, gun("machine_gun", -104, 100, 62), { "cars/van_door", 0, 0, name = "Door", front = true }),
  mammoth = {
    hull = "armour/mammoth_hull", track = 1.42, size = { 420, 170 }, engine = "tank", seat = { 140, 108 },
    fittings = {
      gun("twin_cannon", -86, 130, 98, { scale = 1.35 }), turret("mammoth_turret", 0, 106), missile(28, 196),
    },
  },
  fortress = {
    hull = "armour/fortress", wheels = axles(1.5, -130, -44, 60, 146), size = { 390, 190 }, engine = "tank",
    seat = { 150, 152 },
    fittings = {
      { "guns/cannon", -64, 132, name = "MiddleGun", scale = 1.05 }, { "guns/mortar", 14, 166, name = "TopGun" },
      { "armour/carrier_turret", 70, 196, loose = true },
      gun("gatling", -168, 88, 68, { front = true, scale = 1.1 }),
    },
  },
}
