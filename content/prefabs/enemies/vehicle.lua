-- Builds a ground vehicle. Besides what enemy.lua reads, a row has:
--   model        an entry of models.lua
--   paint        a recolouring of its steel
--   right        it faces right
--   fire         the parameter that its brain sets at a shot
--   lasts        the seconds until its wreck is removed, if it is
--   layers       further layers of its animator, with their `parameters`
--   crew         a function that returns its usual riders
--   components   further ones
--   extras       a function of the options that returns further children, which go when it blows up
local effects = require "prefabs.effects"
local enemy = require "prefabs.enemies.enemy"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"
local wreck = require "prefabs.enemies.wreck"

local drawn, merge, px = parts.drawn, parts.merge, parts.px
local vehicle = {}

local function steel(light, base, shade)
  return { ["#a3a5b4"] = light, ["#737584"] = base, ["#555765"] = shade }
end

vehicle.paints = {
  ash = steel("#d5d6dc", "#a5a7b2", "#7c7e8c"),
  dust = steel("#b9b0a0", "#8d8576", "#686154"),
  night = steel("#77798c", "#4c4d5e", "#383947"),
}

local rumble = parts.playing(0.22, true, { y = parts.swing(0.22, 0, 0.045) })
local recoil = { length = 0.2, tracks = {
  Barrel = { x = { { 0, 0.45 }, { 0.2, 0, "out" } }, optional = true }, Flash = parts.blink,
  Sprung = { rotation = { { 0, -1.2 }, { 0.2, 0 } } },
} }

local function wheels(model, moving)
  local function wheel(picture, x, y, size, radius)
    return drawn("Wheel", "running_gear/" .. picture, {
      position = px(x, y), scale = size, order = model.track and 1 or 4,
      components = { moving and { "Rolling", radius = radius * size / 25 } },
    })
  end
  local gear, size = {}, model.track
  if size then
    gear = { drawn("Track", "running_gear/track", { scale = size }) }
    for x = -100, 100, 33.3 do table.insert(gear, wheel("road_wheel", x * size, 19 * size, size, 15)) end
  end
  for _, axle in ipairs(model.wheels or {}) do table.insert(gear, wheel("tyre", axle[1], 22 * axle[2], axle[2], 22)) end
  return { name = "Wheels", children = gear }
end

local function fitting(row, fit, fields)
  return drawn(fit.name or "Fitting", fit[1], merge({
    position = px(fit[2], fit[3]), rotation = fit.rotation, scale = fit.scale, order = fit.front and 5 or 2,
    recolour = row.paint,
  }, fields))
end

local function working(row, fit)
  if not fit.muzzle then return fitting(row, fit) end
  local muzzle = px(table.unpack(fit.muzzle))
  if fit.second then return fitting(row, fit, { children = { { name = "Muzzle2", position = muzzle } } }) end
  return { name = "Gun", position = px(fit[2], fit[3]), rotation = fit.rotation, children = {
    fitting(row, merge(fit, { fit[1], 0, 0, name = "Barrel", rotation = 0 }), { children = {
      { name = "Muzzle", position = muzzle, children = { parts.flash(nil, -muzzle[1] / 3) } },
    } }),
  } }
end

local function hull(row, fields)
  return drawn("Hull", row.model.hull, merge({ order = 3, recolour = row.paint }, fields))
end

local function remains(row)
  local pieces = {
    wheels(row.model, false), hull(row, { rotation = 2.5, position = { 0, -0.35 } }),
    drawn("Scorch", "cars/scorch", { position = px(-6, row.model.size[2] * 0.42), order = 3, scale = 0.8 }),
  }
  for _, fit in ipairs(row.model.fittings) do
    if fit.loose then
      table.insert(pieces, fitting(row, merge(fit, { name = "Loose" }),
        { order = 6, components = { wreck.thrown(fit[3] / 25 - 0.4) } }))
    end
  end
  return { name = "Pieces", children = pieces }
end

-- What drivers and movers set while a vehicle drives, which its rolling wheels show already.
local driving = { go = "bool", ground = "bool", btrgo = "bool", btrstop = "bool" }

local function animator(row)
  local fire = row.fire or "shoot Bool"
  return { "Animator", controller = {
    parameters = merge(driving, { [fire] = "bool" }, row.parameters),
    layers = { parts.firing_layer(fire, recoil), table.unpack(row.layers or {}) },
  } }
end

--- The drawn vehicle, as an object named "Look".
function vehicle.look(row)
  local fittings = {}
  for i, fit in ipairs(row.model.fittings) do fittings[i] = working(row, fit) end
  return {
    name = "Look", scale = { row.right and -1 or 1, 1 }, components = { { "Group", order = order.vehicles } },
    children = { wheels(row.model, true), { name = "Sprung", children = { {
      name = "Superstructure", components = { rumble, parts.hum("vehicles/" .. row.model.engine, 0.6) },
      children = { { name = "Fittings", children = fittings }, hull(row) },
    } } } },
  }
end

function vehicle.build(row, options)
  local model, mirror = row.model, row.right and -1 or 1
  local width, height = table.unpack(px(table.unpack(model.size)))
  local seat = model.seat or { 0, model.size[2] }
  local hit_box = parts.hit_box(width, height - 0.3, "Eny")
  hit_box.active = row.health ~= nil
  local crew = options.crew or row.crew and row.crew()
  return enemy.assemble(row, options, {
    top = crew and seat[2] / 25 + 6.7 or height + 1.7, bar_width = model.size[1] * 0.5, smoke = true,
    wheelbase = width * 0.6,
    components = { animator(row), row.components or false },
    children = {
      vehicle.look(row), hit_box, parts.feet(1.2), parts.death_sound "blasts/vehicle",
      { name = "Crew", children = {
        { name = "Seat", position = px(seat[1] * mirror, seat[2]), children = crew },
        row.extras and row.extras(options) or false,
      } },
      effects.smoke { at = { width * 0.2 * mirror, height * 0.7 }, active = false },
      wreck.hulk({ remains(row) }, width, row.lasts, mirror),
    },
  })
end

--- A vehicle's brain; `sound` is a table, because the kinds name that field differently.
function vehicle.gunner(kind, shot, speed, sound, fields)
  return merge({ kind, Shooter = ref "Muzzle", Bullet = shot, speed = speed }, sound, fields)
end

--- A health component. `roles` gives, for each child object, the kind's fields that mean it.
function vehicle.health(kind, roles)
  local health = { kind, Nuke = ref "Wreck" }
  for object, fields in pairs(roles) do
    for field in fields:gmatch("%S+") do health[field] = object == "itself" and enemy.itself or ref(object) end
  end
  return health
end

return vehicle
