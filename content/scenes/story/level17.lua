-- Through the sandstorm with the Legion on the car's tail: the gun points forward, so outrun them or let them by.
local kit = require "prefabs.kit"
local foes, ground = kit.foes, kit.ground

--- A pursuer that comes up from behind as the car reaches `when`, and gives up at `to`.
local function chase(foe, when, to, speed, kind)
  return kit.journey { foe, when = when, from = when - 34, to = to, speed = speed, kind = kind }
end

local first_block = foes.gun_truck { at = 372, speed = 0, health = 750, crew = { foes.rider_rifleman() } }
local second_block = foes.gas_pickup { at = 716, speed = 0 }
local last_block = foes.convoy_carrier { at = 1080, speed = 0, health = 3000, crew = { foes.carrier_grenadier() } }

return kit.mission {
  number = 17, theme = kit.themes.desert.storm, driven = true, scenery_gap = 9,
  name = { "Sandstorm", "Песчаная буря", "Tormenta de arena", "Sandsturm", "Tempestade de areia" },
  ground = {
    ground.flat(410), ground.hill(50, 5), ground.hill(44, -3), ground.climb(26, 4), ground.slope(10, 2), -- to 540
    ground.step_down(4), ground.climb(20, -2), ground.flat(190), ground.hill(46, 4), ground.hill(40, 3), -- to 836
    ground.flat(314),
  },
  landmarks = {
    { "hangar", 18 }, { "windsock", 38 }, { "burnt_lorry", 150 }, { "columns", 250 }, { "columns", 260 },
    { "water_tower", 390 }, { "plane_wreck", 590 }, { "caravanserai", 730 }, { "burnt_lorry", 900 },
    { "derrick", 1000 }, { "derrick", 1096 },
  },
  kit.mist { colour = "#e8b87870" },

  -- The trolley catches only a car that dawdles; the others overshoot into its line of fire.
  chase(foes.pursuit_trolley(), 40, 408, 13.5, "GoFurg004"),
  chase(foes.pursuit_car(), 120, 408, 19),
  kit.ambush { at = 170, foes.rifleman(220), foes.grenadier(232) },
  chase(foes.pursuit_helicopter(), 220, 408, 17),

  -- A roadblock has to be cleared before those behind catch up.
  kit.ambush { at = 300, foes.chase_pickup { from = "standing", at = 262 } },
  kit.barrier { at = 384, key = first_block },

  -- The dunes, where only the helicopters can follow.
  kit.journey { foes.pursuit_helicopter(), when = 410, from = { 376, 15 }, to = { 680, 15 }, speed = 15 },
  kit.ambush { at = 440, foes.heavy_gunner(500), foes.grenadier(490) },
  kit.journey { foes.scout_helicopter(), when = 500, from = { 570, 15 }, to = { 440, 15 }, speed = 8 },

  -- The old road: armour behind, and a second block ahead.
  chase(foes.pursuit_tank { health = 2000 }, 596, 748, 17),
  kit.crash { when = 610, from = 680, to = 650 },
  kit.ambush { at = 664, foes.gun_trolley(708), foes.heavy_gunner(722) },
  kit.barrier { at = 730, key = second_block },
  
  -- More dunes, with a helicopter ahead for a change.
  kit.salvo { 790, 800, 812, when = 752 },
  kit.journey { foes.scout_helicopter(), when = 790, from = { 850, 14 }, to = { 730, 16 }, speed = 7 },

  -- The last straight, with all that they have left.
  chase(foes.pursuit_carrier { health = 2000 }, 872, 1140, 18),
  chase(foes.pursuit_helicopter(), 900, 1140, 18),
  chase(foes.pursuit_car(), 950, 1140, 19),
  kit.ambush { at = 1016, foes.heavy_gunner(1064), foes.grenadier(1090) },
  kit.barrier { at = 1094, kind = "Noguns", key = last_block },
}
