-- Guns with a crew of one, and fixed emplacements.
local arms = require "prefabs.enemies.arms"
local effects = require "prefabs.effects"
local enemy = require "prefabs.enemies.enemy"
local figure = require "prefabs.figure"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"
local shots = require "prefabs.enemies.shots"
local soldier = require "prefabs.enemies.soldier"

local drawn, merge, px = parts.drawn, parts.merge, parts.px

local function barrel(picture, x, y, tilt, reach, scale)
  return { name = "Gun", position = px(x, y), rotation = tilt, children = {
    drawn("Barrel", "guns/" .. picture, { scale = scale, children = {
      { name = "Muzzle", position = px(-reach, 0), children = { parts.flash(nil, 1.5) } },
    } }),
  } }
end

local function piece(picture, x, y, scale)
  return drawn("Piece", picture, { position = px(x, y), scale = scale })
end

local mortar = { barrel("mortar", -40, 26, -56, 76), piece("guns/cradle", -40, 26), piece("guns/sandbags", -72, 0) }
local field_gun = {
  barrel("cannon", -62, 70, 0, 124, 0.85), piece("guns/gun_shield", -62, 28),
  piece("running_gear/spoked_wheel", -62, 28),
}
local trolley = {
  barrel("cannon", -34, 76, 0, 124, 0.7), piece("guns/cart", -20, 0),
  piece("running_gear/tyre", -68, 15, 0.7), piece("running_gear/tyre", 28, 15, 0.7),
}

local gunner = {
  look = { head = "stern", headgear = "night_helmet", torso = "jacket", arms = "bare" },
  arms = arms.reaching({ 30, -12 }, { 42, -8 }),
  attack_clip = { length = 0.5, tracks = {
    Barrel = { x = { { 0, 0.7 }, { 0.5, 0, "out" } } }, Flash = parts.blink,
    Head = { rotation = { { 0, -20 }, { 0.5, 0 } } }, Arms = { rotation = { { 0, 70 }, { 0.5, 0 } } },
  } },
}

local function crewed(row, options)
  local mirror = row.right and -1 or 1
  local man = soldier.figure(merge(gunner, row))
  man.position = row.stands_at
  local hit_box = parts.hit_box(5.5, 4.4)
  hit_box.position = { -1.4, 0 }
  local abandoned = effects.blast { name = "Abandoned", active = false, at = { -2.4, 2 }, sound = false }
  table.insert(abandoned.components, { "WhenShown", calls = { { hide = ref "Weapon" } } })
  table.insert(abandoned.children, effects.debris { size = 1.3 })
  return enemy.assemble(row, options, {
    top = 6.4, components = { soldier.animator(merge(gunner, row), options) },
    children = {
      { name = "Emplacement", scale = { mirror, 1 }, children = {
        { name = "Weapon", components = { { "Group", order = order.vehicles } }, children = row.gun },
        man, hit_box, abandoned,
      } },
      parts.feet(0.8), parts.death_sound "blasts/barrel",
    },
  })
end

local function crew(brain, health, shot, speed, sound, row)
  return merge({
    hp = 300, attack = 22, speed = 0, fire = "shoot Bool",
    brain = { brain, Shooter = ref "Muzzle", Bullet = shot, speed = speed, fireDelay = 3,
      SHOOTARTA = sound },
    health = arms.mortal(health, "ARTASOUND", { Cannon = ref "Abandoned" }),
  }, row)
end

local on_trolley = { gun = trolley, stance = figure.clips.kneel, stands_at = px(22, 36) }

local artillery = enemy.prefabs({
  mortar_crew = crew("AIControlARTA", "AIHEALTHARTA", shots.mortar_shell, 10, "enemies/mortar",
    { gun = mortar, stance = figure.clips.kneel }),
  field_gun = crew("AIControlARTA2", "AIHEALTHARTA2", shots.field_shell, 17, "enemies/cannon",
    { gun = field_gun, fire = "arta" }),
  gun_trolley = crew("AIControlARTACAR2", "AIHEALTHARTACAR2", shots.field_shell, 17, "enemies/cannon", on_trolley),
  pursuit_trolley = crew("AIControlARTACAR", "AIHEALTHARTACAR", shots.field_shell, 17, "enemies/cannon",
    merge(on_trolley, { right = true, attack = 15 })),
}, crewed)

local function fixture(name, options, children)
  return {
    name = options.name or name, position = options.at, active = options.active,
    components = { { "Group", order = order.props }, options.components or false }, children = children,
  }
end

--- Releases a slow seeker every `pause` seconds from the moment it is shown. It cannot be destroyed.
function artillery.pillbox(options)
  options = options or {}
  return fixture("Pillbox", options, {
    piece("guns/pillbox", 0, 0),
    { name = "Hatch", position = px(0, 100), components = {
      { "EnemyShoot", bullet = shots.seeker, fireDelay = options.pause or 4, enabled = not options.asleep },
    } },
  })
end

--- Lobs three rockets about 21 units to its left. It cannot be destroyed.
function artillery.rocket_battery(options)
  options = options or {}
  local reach = options.attack or 26
  return fixture("RocketBattery", merge(options, { components = {
    { "SoundSource", positional = true },
    { "ShootRACETA", enabled = not options.asleep, engaugeDistance = reach, attackDistance = reach, CurAmmo = 3,
      Shooter = ref "Muzzle", Bullet = shots.barrage_rocket, speed = 10.5, shootAi1 = "enemies/rocket" },
    options.components or false,
  } }), {
    piece("guns/cradle", 20, 26), barrel("rocket_rack", 20, 28, -58, 112), piece("guns/sandbags", -34, 0),
  })
end

return artillery
