-- Cable cars: the one that the hero rides, and the Legion's that come the other way.
local drawn = require "prefabs.pass.drawn"
local lift = require "prefabs.kit.lifts"
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"

local cableway = {}

local width, hang = 9.6, 14 -- of a car, and from its floor up to the cable
local overrun = 9           -- from a car at rest to its pylon
local upper_line = 5.5      -- how far the Legion's cable runs above the hero's

local function cabin(level, layer)
  return drawn.object(level, "works/gondola", { air = drawn.near, order = layer })
end

--- A cable for cars whose floors go from `from` to `to`, with a pylon on the ground at each end.
local function line(level, from, to, above)
  local left, right = { from[1] - overrun, from[2] + above + hang }, { to[1] + overrun, to[2] + above + hang }
  local function pylon(top)
    local foot = level:spot { at = top[1] }
    level:keep_bare(top[1], 5)
    return drawn.object(level, "works/pylon", { position = foot, scale = (top[2] - foot[2]) / 14.4 })
  end
  return { name = "Cable", children = { pylon(left), pylon(right) }, components = {
    { "Ribbon", points = { left, { from[1], left[2] }, { to[1], right[2] }, right }, width = 0.14, colour = "#353040",
      order = order.scenery + 1 },
  } }
end

--- A lift with the options of `kit.lift`, in a cabin and on its cable.
cableway.cable_car = piece.helper("cable_car", "at to rise speed once weighted", function(level, o)
  local from = level:spot(o, 0)
  level:put(lift(parts.merge(o, { width = width, look = cabin(level, order.structures + 8) })))
  return line(level, from, { o.to, from[2] + (o.rise or 0) }, 0)
end)

--- Cars that come down beside the listed `cable_car`. Each further entry is `{ when = x, riders... }`: a car that sets
--- off, just out of sight, as the hero reaches x.
cableway.oncoming = piece.helper("oncoming", "speed", function(level, o)
  local ride = o[1].options
  local from = level:spot(ride, 0)
  local to = { ride.to, from[2] + (ride.rise or 0) }
  local function along(x)
    return { x, from[2] + upper_line + (to[2] - from[2]) * (x - from[1]) / (to[1] - from[1]) }
  end

  local objects = { line(level, from, to, upper_line) }
  for number = 2, #o do
    local car = o[number]
    local start = along(car.when + level.sight.ahead + width / 2)
    level:expect(start[1] <= to[1], "a car that is met so late would start beyond the cable")
    objects[number] = level:cued(car, nil, function()
      local mover, points = parts.mover("Goplatform", o.speed or 4, start, along(from[1] + (number - 2) * (width + 1)))
      local riders = {}
      for seat, rider in ipairs(car) do
        riders[seat] = level:put(rider,
          { at = { (seat - (#car + 1) / 2) * 3.4, 0 }, from = "standing", carried = true })
      end
      return { points, { name = "Car", position = start, components = { mover },
        children = { cabin(level, order.structures - 2), riders } } }
    end)
  end
  return objects
end)

return cableway
