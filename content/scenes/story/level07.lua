-- Round the town in a borrowed car: through three roadblocks and over the broken flyover, with the buggies out.
local kit = require "prefabs.kit"
local lessons = require "text.lessons"
local foes, ground = kit.foes, kit.ground

local function buggy(at, rider)
  return foes.buggy { at = at, health = 700, crew = rider and { rider() } }
end

local function parked(vehicle, at, rider)
  return vehicle { at = at, speed = 0, health = 800, crew = { rider() } }
end

--- One that drives out to meet the car and stops across the road at `at`.
local function arriving(vehicle, at, rider)
  return vehicle { at = at, from = "right", health = 800, crew = { rider() } }
end

local function drums(at) return { kit.fuel_drum(at), kit.fuel_drum(at + 3) } end
local toll_jeep = arriving(foes.jeep, 642, foes.rider_commando)
local town_truck = arriving(foes.gun_truck, 1122, foes.rider_gunner)

local toll_tower, exit_tower = kit.tower { at = 632, height = 7 }, kit.tower { at = 1128, height = 7 }

return kit.mission {
  number = 7, theme = kit.themes.old_town.ring_road, name = require("text.story").ring_road, driven = true,
  scenery_gap = 6,
  ground = {
    ground.flat(120), ground.hill(60, 4), ground.flat(130), ground.climb(50, 8), ground.flat(20), ground.bridge(60),
    ground.flat(14), ground.slope(12, 3), ground.step_down(6), ground.flat(20), ground.climb(44, -5),
    ground.flat(140), ground.hill(40, 3), ground.hill(40, 4), ground.hill(50, -4), ground.flat(70), ground.bridge(50),
    ground.flat(20), ground.slope(14, 2.5), ground.step_down(2.5), ground.flat(250),
  },
  landmarks = {
    { "inn", 12 }, { "billboard", 82 }, { "road_sign", 214 }, { "petrol_station", 262 }, { "road_sign", 370 },
    { "billboard", 560 }, { "road_sign", 600 }, { "windmill", 826 }, { "barn", 846 },
    { "petrol_station", 1020, mirrored = true }, { "town_wall", 1150 }, { "town_wall", 1162 },
  },

  -- Foot patrols are no match for a car.
  kit.notice { at = 40, text = lessons.drive },
  kit.ambush { at = 30, foes.rifleman(), foes.guard() },
  kit.fuel_drum(100), foes.rifleman { at = 104, speed = 0 }, foes.kneeling_rifleman(107),

  -- The first buggy comes over the rise, and the first roadblock stands at the pumps.
  kit.ambush { at = 130, buggy(190) },
  kit.ambush { at = 186, foes.commando(), foes.rifleman() },
  drums(254), foes.kneeling_gunner(262), foes.grenadier { at = 266, speed = 0 },
  kit.barrier { at = 290, key = parked(foes.jeep, 280, foes.rider_rifleman) },

  -- Up on to the flyover, which ends in a jump.
  kit.ambush { at = 320, buggy(385, foes.rider_commando), foes.commando(372) },
  kit.ambush { at = 380, buggy(436, foes.rider_grenadier), foes.rifleman(424) },
  kit.sign { at = 448, kind = "danger" }, kit.blaze(470), foes.guard { at = 482, speed = 0 },

  -- The toll gate has no drums to shoot: its jeep comes out of the booth to meet the car, under the sniper's eye.
  kit.ambush { at = 516, buggy(570, foes.rider_gunner), foes.guard(582), foes.guard(586) },
  foes.kneeling_gunner(620), toll_tower, foes.sniper { on = toll_tower },
  kit.ambush { at = 596, toll_jeep }, kit.barrier { at = 652, key = toll_jeep },

  -- The humps, with somebody in every dip, and a mob on the river bridge to be bowled over.
  kit.ambush { at = 664, buggy(714, foes.rider_grenadier) },
  kit.ambush { at = 712, foes.grenadier(760), foes.rifleman(766) },
  kit.ambush { at = 776, foes.hook_fighter(818), foes.commando(822), foes.commando(826) },
  kit.ambush { at = 850, foes.hook_fighter(), foes.hook_fighter(), foes.hook_fighter(), foes.hook_fighter(),
    foes.hook_fighter(), foes.hook_fighter(), foes.grenadier(), buggy(925, foes.rider_rifleman) },
  kit.sign { at = 934, kind = "danger" }, drums(978), foes.kneeling_gunner(984),

  -- The last roadblock guards the road back into town: the gun truck backs out of the gate as the car comes off the
  -- bridge, and a mortar on the gate tower drops its bombs on the jump.
  kit.ambush { at = 990, buggy(1044, foes.rider_commando), foes.grenadier(1036) },
  foes.kneeling_gunner(1096), foes.grenadier { at = 1104, speed = 0 },
  exit_tower, foes.mortar_crew { on = exit_tower },
  kit.ambush { at = 1070, town_truck }, kit.barrier { at = 1136, key = town_truck },
}
