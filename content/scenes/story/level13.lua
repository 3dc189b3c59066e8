-- Overtake the fuel convoy at sunset, wagon by wagon, up to the tank that leads it.
local kit = require "prefabs.kit"
local sets = require "prefabs.desert_sets"
local foes, ground = kit.foes, kit.ground

local pace = 8 -- of the convoy; the car does 14

--- A vehicle of the convoy, which comes into sight as the car reaches `when`, and drives on as far as `to`.
local function wagon(foe, when, to, kind)
  return kit.journey { foe, when = when, from = when + 46, to = to, speed = pace, kind = kind }
end

local function tanker(when, to, rider)
  return wagon(foes.tanker { crew = { rider } }, when, to, "GoFurg8")
end

local rearguard = foes.convoy_carrier { at = 436, speed = 0, health = 3500, crew = { foes.carrier_grenadier() } }
local leader = foes.convoy_tank { at = 1030, speed = 0, health = 2400, crew = { foes.rider_gunner() } }

return kit.mission {
  number = 13, theme = kit.themes.desert.highway, driven = true, scenery_gap = 9,
  name = { "Convoy", "Конвой", "El convoy", "Der Konvoi", "O comboio" },
  ground = {
    ground.flat(50), ground.hill(50, 3), ground.flat(370), ground.climb(30, 5), ground.slope(10, 2),     -- to 510
    ground.step_down(4), ground.climb(30, -3), ground.flat(130), ground.bridge(45), ground.flat(385),
  },
  landmarks = {
    { "burnt_lorry", 30 }, { "water_tower", 120 }, { "storage_tank", 424 }, { "storage_tank", 456 },
    { "plane_wreck", 600 }, { "derrick", 800 }, { "pump_jack", 812 }, { "storage_tank", 1010 },
    { "storage_tank", 1024 }, { "water_tower", 1052 },
  },
  sets.pipeline { at = 140, to = 300 }, sets.pipeline { at = 830, to = 998 },

  -- Stragglers, and drums that have fallen off the back.
  kit.ambush { at = 50, foes.rifleman(104), foes.rifleman(110) }, kit.fuel_drum(116),
  tanker(100, 330, foes.rider_rifleman()),

  -- The tail of the convoy.
  wagon(foes.escort_car(), 170, 400), tanker(190, 400, foes.rider_gunner()),
  kit.ambush { at = 250, foes.gun_truck { crew = { foes.rider_commando() } } },
  tanker(290, 410, foes.rider_grenadier()),
  kit.crash { when = 340, from = 400, to = 376 },

  -- A carrier holds the filling station.
  kit.fuel_drum(420), kit.ambush { at = 390, foes.bazooka(446), foes.kneeling_gunner(424) },
  kit.barrier { at = 450, key = rearguard },

  -- Over the jump, and into the middle of the convoy as it makes for the bridge.
  kit.ambush { at = 500, foes.gun_trolley { at = 560, speed = 3 }, foes.rifleman(566) },
  wagon(foes.convoy_tank { health = 2000 }, 560, 800), tanker(600, 820, foes.rider_gunner()),
  wagon(foes.convoy_helicopter { health = 1800 }, 680, 960),
  wagon(foes.escort_car(), 750, 960), tanker(775, 950, foes.rider_grenadier()),
  tanker(850, 980, foes.rider_gunner()), tanker(890, 996, foes.rider_commando()),

  -- The head of it turns to fight at the depot's gate.
  kit.fuel_drum(1006), kit.ambush { at = 980, foes.bazooka(1040), foes.heavy_gunner(1020) },
  kit.barrier { at = 1044, kind = "Noguns", key = leader },
}
