-- The arena's power-ups: `PowerUp` assets, by name.
local effects = require "prefabs.effects"

local function power_up(name, effect, gives)
  gives.icon, gives.pickUpEffect = "match/gear/" .. name, effect
  return gives
end

local healing = effects.heal { template = true, sound = "hero/pickup_health" }
local shielding = effects.plasma { template = true, sound = "arena/shield" }
local arming = effects.sparks { template = true, size = 1.8, sound = "arena/power_up" }

return {
  bandage = power_up("bandage", healing, { addedHealth = 35 }),
  medkit = power_up("medkit", healing, { fullRefillHealth = true }),
  plate = power_up("plate", shielding, { addedShield = 35 }),
  overshield = power_up("overshield", shielding, { fullRefillShield = true }),
  grenades = power_up("grenades", arming, { addedGrenade = 2 }),
  ammo = power_up("ammo", arming, { fullRefillAmmo = true }),
}
