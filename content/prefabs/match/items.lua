-- The network templates of the two pick-ups and the grenade. A pick-up stands on the floor and floats its item above.
local effects = require "prefabs.effects"
local order = require "prefabs.order"

local bob = { length = 1.6, loop = true, tracks = {
  Prize = { y = { { 0, 0 }, { 0.8, 0.45 }, { 1.6, 0 } } },
  Halo = { scale = { { 0, 0.9 }, { 0.8, 1.12 }, { 1.6, 0.9 } } },
} }

--- The script replaces `picture` with that of its item.
local function pickup(script, width, scale, picture)
  script.itemGraphic, script.look = ref "Item", ref "Prize"
  local function drawn(name, art)
    return { name = name, components = { { "Sprite", picture = art, order = order.pickups } } }
  end
  return {
    name = script[1], tag = "Pickup", layer = "ArenaZone",
    components = {
      { "NetworkView" }, script, { "Animator", clip = bob },
      { "BoxCollider", size = { width, 3.4 }, offset = { 0, 1.9 }, trigger = true },
    },
    children = { {
      name = "Prize", position = { 0, 2 }, scale = scale,
      children = { drawn("Halo", "weapons/pickups/halo"), drawn("Item", picture) },
    } },
  }
end

local taken = effects.sparks { template = true, size = 1.8, sound = "hero/pickup_gun" }

return {
  weapon_pickup = pickup({ "WeaponPickup", pickUpEffect = taken }, 3, 1.1, "match/gear/launcher"),
  power_up_pickup = pickup({ "PowerUpPickup" }, 2, 1, "match/gear/bandage"),
  grenade = {
    name = "Grenade", layer = "Debris",
    components = {
      { "NetworkView" }, { "BodySync" },
      { "GrenadeController", damage = 120, radius = 8, delay = 1.3, impactSound = "hits/stone",
        aus = ref "Grenade", rg = ref "Grenade", graphic = ref "Art",
        explosionEffect = effects.blast { template = true, size = 1.7 } },
      { "SoundSource", positional = true, pitchSpread = 0.1 },
      { "Body", fast = true, fixedRotation = true, drag = 0.5 },
      { "CircleCollider", radius = 0.4, bounce = 0.35, friction = 0.8 },
    },
    children = { {
      name = "Art", scale = 1.3,
      components = {
        { "Sprite", picture = "weapons/shots/grenade", order = order.shots }, { "AutoSpin", speed = { 0, 0, -500 } },
      },
      children = { effects.glow { colour = "#ff5a30", size = 0.5, opacity = 0.8, order = order.shots - 1 } },
    } },
  },
}
