-- The five cars in the order of their saved index, and their pictures put together.
--
-- Measures are in picture pixels, y up, from midway between the axles: `axle` is how far out the wheels are, `wheel`
-- their radius, `seat` the driver's hips, `gun` the gun's pivot and `roof` the top of the cab.
local figure = require "prefabs.figure"
local order = require "prefabs.order"

local at = figure.at
local garage = {
  { name = "Scout", art = "scout", axle = 78, wheel = 35, seat = { -6, 38 }, gun = { -58, 128 }, roof = 104 },
  { name = "Jackal", art = "buggy", axle = 86, wheel = 36, seat = { -8, 22 }, gun = { -30, 132 }, roof = 108,
    rim = "#e2c044" },
  { name = "Ranger", art = "pickup", axle = 86, wheel = 37, seat = { 6, 36 }, gun = { -74, 136 }, roof = 114,
    rim = "#e8e6df" },
  { name = "Bastion", art = "armoured", axle = 89, wheel = 38, seat = { 24, 38 }, gun = { -38, 140 }, roof = 106,
    rim = "#5d7d3c" },
  { name = "Crusher", art = "crusher", axle = 92, wheel = 46, seat = { 2, 64 }, gun = { -85, 156 }, roof = 136,
    rim = "#7dd64a" },
}

local function sprite(picture, offset)
  return { "Sprite", picture = picture, order = order.hero + offset }
end

--- The body, with its springs.
function garage.body(car)
  local function spring(x)
    return { name = "Spring", position = at(x, -3), components = { sprite("cars/parts/spring", 2) } }
  end
  return { name = "Bodywork", components = { sprite("cars/bodies/" .. car.art, 1) }, children = {
    spring(-car.axle), spring(car.axle),
  } }
end

--- The wheel at the front (`side` 1) or the back (-1).
function garage.wheel(car, side)
  local picture = { "cars/parts/wheel", recolour = { ["#98a2b1"] = car.rim } }
  return {
    name = side == 1 and "Front wheel" or "Back wheel", position = at(side * car.axle, -6), components = {},
    children = { { name = "Tyre", scale = car.wheel / 38, components = { sprite(picture, 3) } } },
  }
end

function garage.gun(car)
  return { name = "Gun", position = at(car.gun[1], car.gun[2]), components = {}, children = {
    { name = "Barrel", components = { sprite("cars/parts/gun", 2) }, children = {} },
  } }
end

function garage.driver(car, look)
  local scale = 0.88
  local pictures = figure.pictures(look)
  return figure.build(look, {
    name = "Driver", legless = true, scale = scale, position = at(car.seat[1], car.seat[2] - 48 * scale),
    arms = figure.arm(pictures, "Near", { 33, 2 }),
  })
end

--- Car `number` as a model that stands on its position, about 11.5 units long, with a driver if given a look.
function garage.model(number, look)
  local car = garage[number]
  return { name = car.name, children = { {
    name = "Chassis", position = at(0, car.wheel + 6),
    children = {
      look and garage.driver(car, look) or false, garage.body(car), garage.gun(car), garage.wheel(car, -1),
      garage.wheel(car, 1),
    },
  } } }
end

return garage
