-- The fighters to choose from. `list` has their `CharacterData` in the order of their numbers on the wire, and `looks`
-- their looks for prefabs.figure in the same order.
local figure = require "prefabs.figure"
local guns = require "prefabs.match.guns"

local fighters = { list = {}, looks = {} }

local function fighter(data, look)
  data.icon = { "match/portraits/" .. data.name:lower(), recolour = figure.pictures(look).head.recolour }
  -- Every one of them rises at least 8.5 units, which the arenas count on.
  data.jumpForce = data.jumpForce or 26.5
  data.footstepSFX, data.jumpSFX, data.landingsSFX = { "hero/step" }, { "hero/jump" }, { "hero/land" }
  table.insert(fighters.list, data)
  table.insert(fighters.looks, look)
end

fighter({ name = "Ranger", maxHealth = 100, moveSpeed = 130, startingWeapon = guns.carbine, grenades = 2 },
  { headgear = "helmet", pack = "rucksack" })

fighter({ name = "Viper", maxHealth = 80, moveSpeed = 150, startingWeapon = guns.submachine_gun, grenades = 1,
    jumpForce = 28 },
  { head = "fine", face = "war_paint", headgear = "ponytail", torso = "slim", arms = "bare", pack = "blade",
    cloth = "#9a58c8", trousers = "#4c3f6e", gear = "#3c3452", accent = "#ffd35a", hair = "#f0ece4", skin = "#d79a68" })

fighter({ name = "Bulwark", maxHealth = 140, moveSpeed = 110, startingWeapon = guns.pump_gun, grenades = 1 },
  { head = "masked", headgear = "visor_helmet", torso = "armour", arms = "armoured", legs = "armoured",
    pack = "reactor", cloth = "#4a78c0", gear = "#b8c8dc", accent = "#ffd35a" })

fighter({ name = "Sapper", maxHealth = 110, moveSpeed = 120, startingWeapon = guns.assault_rifle, grenades = 4 },
  { head = "grin", face = "shades", headgear = "mohawk", torso = "jacket", pack = "rockets",
    cloth = "#e89a2c", trousers = "#5c5048", gear = "#5a4a3c", accent = "#f4f2ea", hair = "#e8402e", skin = "#84543a" })

return fighters
