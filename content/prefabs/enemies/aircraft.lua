-- Helicopters and planes. They fly level at the height where they are placed.
local effects = require "prefabs.effects"
local enemy = require "prefabs.enemies.enemy"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"
local shots = require "prefabs.enemies.shots"
local vehicle = require "prefabs.enemies.vehicle"
local wreck = require "prefabs.enemies.wreck"

local drawn, merge, px, paints = parts.drawn, parts.merge, parts.px, vehicle.paints

local whirling = parts.playing(0.14, true, { scaleX = { { 0, 1 }, { 0.07, 0.25, "in" }, { 0.14, 1, "out" } } })
local spinning = parts.playing(0.25, true, { rotation = { { 0, 0 }, { 0.25, 360, "linear" } } })
local hovering = parts.playing(2.4, true, { y = parts.swing(2.4, -0.3, 0.3), rotation = parts.swing(2.4, 5, 2) })
local cruising = parts.playing(1.8, true, { y = parts.swing(1.8, -0.15, 0.15) })

local function moving(picture, motion)
  return function(x, y, scale)
    return drawn("Part", "aircraft/" .. picture,
      { position = px(x, y), scale = scale, order = 2, components = { motion } })
  end
end
local rotor, tail_rotor = moving("rotor", whirling), moving("tail_rotor", spinning)
local propeller, afterburner = moving("propeller", parts.flicker), moving("afterburner", parts.flicker)

local function gun(picture, x, y, tilt, reach, scale)
  return drawn("Gun", "guns/" .. picture, { position = px(x, y), rotation = tilt, scale = scale, order = 2, children = {
    { name = "Muzzle", position = px(-reach, 0), children = { parts.flash() } },
  } })
end

--- The missile that the brain hides at each launch, and the point it leaves from.
local function pylon(x, y, muzzle)
  return {
    drawn("Missile", "shots/missile", { position = px(x, y), order = 3 }),
    { name = muzzle or "Muzzle", position = px(x - 16, y - 6) },
  }
end

local function airframe(picture, width, height, fields)
  return merge({ picture = "aircraft/" .. picture, size = px(width, height), engine = "helicopter", motion = hovering },
    fields)
end

local function plane(picture, width, height, fittings)
  return airframe(picture, width, height, { engine = "plane", motion = cruising, fittings = fittings })
end

local scout = airframe("scout", 150, 84, {
  fittings = { rotor(0, 56, 0.75), tail_rotor(142, 22, 0.7), gun("gatling", -14, -26, 32, 68, 0.7) },
})
local attack_rotors = { rotor(0, 62), tail_rotor(186, 44) }
local gun_helicopter = airframe("helicopter", 240, 84, {
  fittings = { attack_rotors, gun("gatling", -84, -36, 32, 68, 0.7) },
})
local missile_helicopter = airframe("helicopter", 240, 84, {
  fittings = { attack_rotors, drawn("Pod", "aircraft/rocket_pod", { position = px(-6, -18), order = 2 }),
    pylon(-10, -38) },
})
local gunship = airframe("gunship", 370, 110, {
  fittings = { rotor(-104, 84), rotor(136, 104), gun("mortar", -116, -48, 10, 76, 0.8), pylon(10, -50, "Muzzle2") },
})
local hunter = airframe("hunter", 100, 64, {
  fittings = { rotor(-46, 31, { 0.28, 0.7 }), rotor(46, 31, { 0.28, 0.7 }), gun("gatling", 0, -26, 32, 68, 0.55) },
})
local transport = airframe("transport", 220, 96, { fittings = { rotor(0, 78, 1.1), tail_rotor(206, 56) } })
local bomber = plane("bomber", 300, 64, { propeller(-78, -10), { name = "Muzzle", position = px(18, -36) } })
local jet = plane("jet", 300, 60, { afterburner(152, 0), pylon(10, -34) })
local drone = plane("drone", 190, 50, { afterburner(88, 0, 0.6), pylon(-8, -28) })

local firing = parts.firing("shoot bool", { length = 0.12, tracks = {
  Flash = parts.blink, Gun = { x = { { 0, 0.2 }, { 0.12, 0 } }, optional = true },
} })

--- Made afresh for each helicopter, because a mission adds its own timers to it.
local function rope()
  return { name = "Rope", active = false, components = {
    { "Ribbon", points = { { 0, 1.2 }, { 0.2, -6 }, { -0.1, -13 } }, width = 0.16, colour = "#2b2530", order = 2 },
  } }
end

local function build(row, options)
  local frame, mirror = row.frame, row.right and -1 or 1
  local width, height = table.unpack(frame.size)
  local hit_box = parts.hit_box(width, height, "Eny", -height / 2)
  hit_box.active = row.health ~= nil
  return enemy.assemble(row, options, {
    top = height * 0.8 + 1.3, bar_width = width * 12, body = false, smoke = true,
    components = {
      { "Sprite", picture = "effects/particles/glow", colour = "#ff463650", size = { 7, 4.5 }, additive = true,
        order = -1 },
      firing,
    },
    children = {
      { name = "Look", scale = { mirror, 1 }, components = { { "Group", order = order.vehicles } }, children = {
        drawn("Hull", frame.picture, {
          order = 1, recolour = row.paint, components = { frame.motion, parts.hum("vehicles/" .. frame.engine, 0.7) },
          children = { { name = "Fittings", children = frame.fittings }, row.roped and rope() or false },
        }),
      } },
      hit_box, { name = "Crew" }, parts.death_sound "blasts/vehicle",
      effects.smoke { at = { mirror, 1 }, active = false },
      wreck.crash(frame.picture, width, row.lasts, mirror),
    },
  })
end

local function strafer(kind, rounds, speed)
  return vehicle.gunner(kind, shots.air_slug, speed or 15, { shootAi1 = "enemies/machine_gun" }, { CurAmmo = rounds })
end

local function dropper(kind, shot, rounds)
  return { kind, Shooter = ref "Muzzle", Bullet = shot, CurAmmo = rounds, raceta = ref "Missile" }
end

local function health(kind, hidden, roles)
  return vehicle.health(kind, merge({ Look = hidden, DeathSound = "JEEPsound2", itself = "JEEP" }, roles))
end

local light = { frame = scout, hp = 800, attack = 20, speed = 7, lasts = 2.7, mover = "GoHelicfon2" }
local armed = { frame = missile_helicopter, hp = 3000, attack = 22, speed = 5, lasts = 3 }

return enemy.prefabs({
  scout_helicopter = merge(light, { brain = strafer("CONTROLHELL0", 4), health = health("HEALVERT4", "lopaz") }),
  pursuit_helicopter = merge(light, {
    right = true, paint = paints.night, attack = 17, brain = strafer("CONTROLHELL2", 4, 11),
    health = health("HEALVERT5", "lopaz"),
  }),
  helicopter = {
    frame = gun_helicopter, hp = 3000, attack = 21, speed = 6, lasts = 2.5,
    brain = strafer("CONTROLHELL", 3), health = health("HEALVERT", "remhumvee"),
  },
  hunter_drone = {
    frame = hunter, hp = 500, attack = 18, speed = 8, lasts = 2.5,
    brain = strafer("CONTROLHELL", 3, 12), health = health("HEALVERT", "remhumvee"),
  },
  missile_helicopter = merge(armed, {
    paint = paints.night, brain = dropper("CONTROLHELL3", shots.air_missile, 2),
    health = health("HEALVERT3", "remhumvee"),
  }),
  convoy_helicopter = merge(armed, {
    paint = paints.dust, brain = dropper("CONTROLHELLGOGOGO", shots.air_missile, 2),
    health = health("HEALVERTGOGOGO", "remhumvee"),
  }),
  gunship = {
    frame = gunship, paint = paints.night, hp = 4000, attack = 22, speed = 4, lasts = 2.5, mover = "GoHelicfon3",
    brain = vehicle.gunner("CONTROLHELL1", shots.air_flak, 13, { shootAi1 = "enemies/mortar" },
      { Shooter2 = ref "Muzzle2", Bullet2 = shots.dart, CurAmmo = 4 }),
    health = health("HEALVERT1", "Helikcopter", { itself = "heli" }),
  },
  bomber_plane = {
    frame = bomber, hp = 800, attack = 15, speed = 12, engage = 60, lasts = 5, mover = "GoHelicfon2",
    brain = { "CONTROLSamolet", Shooter = ref "Muzzle", Bullet = shots.heavy_bomb, CurAmmo = 2 },
    health = health("HEALSAMALET2", "Pl", { Fittings = "zn" }),
  },
  jet = {
    frame = jet, paint = paints.ash, hp = 3000, attack = 22, speed = 10, engage = 60, lasts = 5,
    brain = dropper("CONTROLSamolet2", shots.air_missile, 4), health = health("HEALSAMALET", "remhumvee"),
  },
  drone = { frame = drone, tag = "Eny", attack = 16, speed = 8,
    brain = dropper("CONTROLSamolet3", shots.shock_bomb, 5) },
  transport_helicopter = { frame = transport, tag = "Eny", roped = true },
}, build)
