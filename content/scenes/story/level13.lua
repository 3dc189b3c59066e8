-- Overtake the fuel convoy at sunset, wagon by wagon, up to the tank that leads it.
local kit = require "prefabs.kit"
local sets = require "prefabs.desert_sets"
local foes, ground = kit.foes, kit.ground

local pace = 8 -- of the convoy; the car does 14
local spacing = 17

--- Vehicles nose to tail, listed from the rear, that set off as the car reaches `when`. The first stops at `to`.
local function column(when, to, vehicles)
  local journeys = {}
  for number, foe in ipairs(vehicles) do
    journeys[number] = kit.journey { foe, when = when, speed = pace, kind = foe.helper == "tanker" and "GoFurg8" or nil,
      from = when + 46 + (number - 1) * spacing, to = to - (#vehicles - number) * spacing }
  end
  return journeys
end

local function tanker(rider) return foes.tanker { crew = { rider } } end

local rearguard = foes.convoy_carrier { at = 436, speed = 0, health = 3000, crew = { foes.carrier_grenadier() } }
local leader = foes.convoy_tank { from = "right", health = 2000, crew = { foes.rider_gunner() } }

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
  column(90, 250, { tanker(foes.rider_rifleman()) }),

  -- The tail of the convoy.
  column(160, 404, { foes.escort_car(), tanker(foes.rider_gunner()), tanker(foes.rider_grenadier()) }),
  kit.crash { when = 350, from = 410, to = 386 },

  -- A carrier holds the filling station.
  kit.fuel_drum(420), kit.ambush { at = 390, foes.bazooka(446), foes.kneeling_gunner(424) },
  kit.barrier { at = 450, key = rearguard },

  -- Over the jump, and into the middle of the convoy as it makes for the bridge.
  kit.ambush { at = 500, foes.gun_trolley { at = 560, speed = 3 }, foes.rifleman(566) },
  column(560, 830, { foes.convoy_tank { health = 2000 }, tanker(foes.rider_gunner()) }),
  column(690, 940, { foes.convoy_helicopter { health = 1800 } }),
  kit.ambush { at = 736, foes.gun_truck() },
  column(770, 996, {
    foes.escort_car(), tanker(foes.rider_grenadier()), tanker(foes.rider_gunner()),
  }),

  -- The head of it turns back from the depot's gate and digs in across the road.
  kit.ambush { at = 980, foes.bazooka(1040), foes.heavy_gunner(1020), leader }, kit.stop_marker(1030),
  kit.barrier { at = 1044, kind = "Noguns", key = leader },
}
