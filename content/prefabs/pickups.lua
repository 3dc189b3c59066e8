-- What the hero finds lying in a level. Each stands on the ground at `position`.
local arsenal = require "prefabs.heroes.arsenal"
local order = require "prefabs.order"

local pickups = {}

local bob = { length = 1.6, loop = true, tracks = {
  Prize = { y = { { 0, 0 }, { 0.8, 0.45 }, { 1.6, 0 } } },
  Halo = { scale = { { 0, 0.9 }, { 0.8, 1.12 }, { 1.6, 0.9 } } },
} }

local function drawn(picture, position, scale, rotation)
  return {
    name = "Art", position = position, scale = scale, rotation = rotation,
    components = { { "Sprite", picture = picture, order = order.pickups } },
  }
end

--- A gun's picture about its middle, at most `width` units wide.
local function gun_art(row, width)
  local scale = math.min(1.5, width * 25 / (row.muzzle - row.back))
  local x, y = -(row.muzzle + row.back) / 50 * scale, -0.16 * scale
  if row.hold ~= "twin" then return drawn(row.picture, { x, y }, scale) end
  return { drawn(row.picture, { x + 0.35, y + 0.2 }, scale), drawn(row.picture, { x - 0.35, y - 0.15 }, scale) }
end

local function pickup(name, tag, position, width, children)
  return { name = name, tag = tag, layer = "Zone", position = position, children = children, components = {
    { "BoxCollider", size = { width, 4 }, offset = { 0, 2 }, trigger = true }, { "Animator", clip = bob },
  } }
end

local function floating(height, art)
  local halo = drawn "weapons/pickups/halo"
  halo.name = "Halo"
  return { name = "Prize", position = { 0, height }, children = { halo, art } }
end

--- A gun to take with its button, by its key in prefabs.heroes.arsenal. Taking the gun in hand refills it.
function pickups.gun(key, position)
  local row = arsenal[key]
  assert(row and row.tag, "no pick-up for the gun " .. tostring(key))
  return pickup("Pickup " .. key, row.tag, position, 5, {
    drawn "weapons/pickups/case", floating(2.3, gun_art(row, 3.8)),
  })
end

--- Five grenades, collected by walking over them. A survivor cannot collect them.
function pickups.grenades(position)
  local function grenade(x, y, rotation) return drawn("weapons/shots/grenade", { x, y }, 1.5, rotation) end
  return pickup("Grenades", "Grenate", position, 2.5, {
    floating(1.6, { grenade(-0.7, 0.1, 22), grenade(0.7, 0.1, -22), grenade(0, -0.15, 0) }),
  })
end

--- The crates by gun, with their tags and the name that the crate scripts have for the gun.
pickups.crates = {
  Ak74 = { tag = "AK47", called = "AK47" }, M4a1 = { tag = "M16", called = "M16" },
  Asval = { tag = "Sniper", called = "Sniper" }, Remington = { tag = "Shotgun", called = "Shotgun" },
  Scorpion = { tag = "UZITWO", called = "Usitwo" }, Compactxm8 = { tag = "M15", called = "M15" },
}

--- A crate that puts its gun into the hero's hands on touch. List it in the player's `crates`; such a level has no
--- `pickups.gun` of the guns that come in crates, whose tags are the same.
function pickups.crate(key, position)
  local crate = assert(pickups.crates[key], "no crate for the gun " .. tostring(key))
  return pickup("Crate " .. key, crate.tag, position, 3.4, {
    floating(1.1, {}), drawn "weapons/pickups/crate",
    { name = "Stencil", position = { 0, 0.92 }, scale = 0.66, children = { gun_art(arsenal[key], 3.8) } },
  })
end

return pickups
