-- The arena's guns: templates with a `Weapon`, by name. A fighter has about 100 health and runs 13 units a second, so
-- shots can be dodged from afar and a duel with starting guns lasts two or three seconds.
local figure = require "prefabs.figure"
local arsenal = require "prefabs.heroes.arsenal"

local at, depth = figure.at, figure.depth
local grip = figure.holds.rifle.Near[1]

local blink = { length = 0.07, tracks = {
  Flash = { scale = { { 0, 1 }, { 0.06, 0.5 } }, shown = { { 0, true }, { 0.06, false } } },
} }

--- `model` has the picture, the sound and the pixels from the grip to the muzzle; `weapon` has the rest of the fields.
local function gun(name, model, weapon)
  weapon[1] = "Weapon"
  weapon.hudIcon, weapon.shoot, weapon.dry = model.picture, { model.sound }, { "guns/dry" }
  weapon.sprite, weapon.shootPoint, weapon.muzzleFlash = ref "Art", ref "Muzzle", ref "Muzzle flash"
  weapon.kickbackAmount = weapon.kickbackAmount or 0.22

  local flash = {
    name = "Muzzle flash", active = false, components = { { "Animator", clip = blink } },
    children = { { name = "Flash", components = {
      { "Sprite", picture = "weapons/shots/flash", colour = model.flash, order = depth.flash },
    } } },
  }
  return { name = name, components = { weapon }, children = {
    { name = "Art", position = at(grip, -9),
      components = { { "Sprite", picture = model.picture, order = depth.weapon } } },
    { name = "Muzzle", position = at(grip + model.muzzle, 0), children = { flash } },
  } }
end

local launcher = { picture = "match/gear/launcher", sound = "guns/rocket", muzzle = 62 }
local plasma_gun = { picture = "match/gear/plasma_gun", sound = "enemies/plasma", muzzle = 58, flash = "#e0a0ff" }

return {
  -- What the fighters start with.
  carbine = gun("Carbine", arsenal.Compactxm8, { damage = 11, ammo = 60, rateOfFire = 5.5, projectile = "Bullet",
    projectileSpeed = 58, projectileLifetime = 0.62, sightRange = 4 }),
  submachine_gun = gun("Submachine gun", arsenal.Mp5, { damage = 7, ammo = 100, rateOfFire = 9.5, projectile = "Bullet",
    projectileSpeed = 54, projectileLifetime = 0.55, sightRange = 2, kickbackAmount = 0.14 }),
  pump_gun = gun("Pump gun", arsenal.Remington, { damage = 10, ammo = 20, rateOfFire = 1.3, projectile = "Pellet",
    numberOfProjectilesPerShot = 5, spread = 8, projectileSpeed = 70, projectileAcceleration = -70,
    projectileLifetime = 0.46, sightRange = 0, kickbackAmount = 0.5 }),
  assault_rifle = gun("Assault rifle", arsenal.Akms, { damage = 15, ammo = 45, rateOfFire = 3.8, projectile = "Slug",
    projectileSpeed = 58, projectileLifetime = 0.62, sightRange = 4, kickbackAmount = 0.3 }),

  -- What lies in the arenas.
  battle_rifle = gun("Battle rifle", arsenal.Scar, { damage = 17, ammo = 40, rateOfFire = 5.5, projectile = "Slug",
    projectileSpeed = 70, projectileLifetime = 0.6, sightRange = 5, kickbackAmount = 0.3 }),
  shotgun = gun("Shotgun", arsenal.Benelly, { damage = 10, ammo = 14, rateOfFire = 1.9, projectile = "Pellet",
    numberOfProjectilesPerShot = 7, spread = 11, projectileSpeed = 74, projectileAcceleration = -70,
    projectileLifetime = 0.46, sightRange = 1, kickbackAmount = 0.5 }),
  sniper_rifle = gun("Sniper rifle", arsenal.Asval, { damage = 65, ammo = 8, rateOfFire = 0.9, projectile = "Streak",
    projectileSpeed = 125, sightRange = 10, kickbackAmount = 0.6 }),
  minigun = gun("Minigun", arsenal.Minigun, { damage = 8, ammo = 120, rateOfFire = 15, projectile = "Bullet",
    projectileSpeed = 62, projectileLifetime = 0.58, sightRange = 3, kickbackAmount = 0.16 }),
  rocket_launcher = gun("Rocket launcher", launcher, { damage = 95, ammo = 5, rateOfFire = 0.85, projectile = "Rocket",
    projectileSpeed = 20, projectileAcceleration = 50, sightRange = 6, kickbackAmount = 0.6 }),
  plasma_gun = gun("Plasma gun", plasma_gun, { damage = 32, ammo = 24, rateOfFire = 3.2, projectile = "Charge",
    projectileSpeed = 38, projectileLifetime = 1.1, sightRange = 4, kickbackAmount = 0.35 }),
}
