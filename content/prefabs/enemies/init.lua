-- Every enemy, by its plain name: `enemies.rifleman { at = { 40, 0 } }`. docs/enemies.md lists them and their options.
local parts = require "prefabs.enemies.parts"

local enemies = parts.merge(
  (require "prefabs.enemies.infantry"), (require "prefabs.enemies.specials"), (require "prefabs.enemies.robots"),
  (require "prefabs.enemies.artillery"), (require "prefabs.enemies.cars"), (require "prefabs.enemies.armour"),
  (require "prefabs.enemies.aircraft"), (require "prefabs.enemies.foundry_hands"), (require "prefabs.enemies.dead"))

--- Parks the vehicle or helicopter whose nose reaches it.
function enemies.stop_marker(options)
  return {
    name = options.name or "StopMarker", tag = "StopCar", layer = "Marker", position = options.at,
    components = { { "BoxCollider", trigger = true, size = { 1, 30 }, offset = { 0, 13 } } },
  }
end

return enemies
