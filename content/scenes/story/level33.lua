-- Slag Run: by car over the slag tips and the melt channels, where the rocket batteries have every crest ranged.
local kit = require "prefabs.kit"
local foes, ground = kit.foes, kit.ground

--- It rolls up with its guns still loading: a driver who closes in at once takes it before its first volley.
local weighbridge_guard = foes.flak_tank {
  at = 612, from = "right", health = 1400, brain = { CurAmmo = 0 }, crew = { foes.tank_gunner() },
}
local gate_guard = foes.launcher_truck { at = 1068, from = "right", health = 3000, attack = 34 }

--- It opens fire early enough for its rockets to come down on a car at full speed.
local function battery(x) return foes.rocket_battery { at = x, attack = 42 } end

return kit.mission {
  number = 33, theme = kit.themes.factory.slag, driven = true,
  name = { "Slag Run", "Гонка по шлаку", "Carrera de escoria", "Schlackenrennen", "Corrida na escória" },
  ground = {
    ground.flat(150), ground.hill(50, 4), ground.flat(20), ground.bridge(30), ground.flat(150),
    ground.climb(50, 9), ground.flat(20), ground.slope(14, 2.5), ground.step_down(4.5), ground.flat(186),
    ground.climb(44, -7), ground.bridge(36), ground.flat(130), ground.hill(44, 3.5), ground.hill(44, 4.5),
    ground.bridge(26), ground.flat(166),
  },
  scenery_gap = 6,
  landmarks = {
    { "slag_ladle", 40 }, { "slag_heap", 100 }, { "slag_heap", 132 }, { "slag_ladle", 258 }, { "slag_heap", 300 },
    { "slag_heap", 372 }, { "slag_ladle", 462 }, { "slag_heap", 530 }, { "slag_heap", 574 }, { "gantry", 606 },
    { "slag_ladle", 660 }, { "slag_ladle", 758 }, { "slag_heap", 820 }, { "slag_ladle", 1004 }, { "slag_heap", 1040 },
    { "gantry", 1082 },
  },

  -- Out of the yard: the first escort, and the first battery behind the tip.
  kit.fuel_drum(82), kit.ambush { at = 40, foes.rifleman(80), foes.bazooka(86) },
  kit.journey { foes.escort_car(), from = 148, to = 20, speed = 6, when = 92 },
  kit.ambush { at = 150, foes.bazooka(192), foes.sentry_robot(200) },
  battery(212), kit.salvo { 232, 240, 248, when = 196 },

  -- The flats: escorts meet the car while a pursuer closes in.
  kit.ambush { at = 226, foes.field_gun(268) },
  kit.journey { foes.escort_car { crew = { foes.rider_gunner() } }, from = 326, to = 230, speed = 8, when = 268 },
  kit.journey { foes.gun_trolley(), kind = "GoFurg7", from = 342, to = 250, speed = 8, when = 268 },
  kit.journey { foes.pursuit_car(), from = 262, to = 396, speed = 13, when = 296 },
  kit.journey { foes.buggy(), kind = "GoFurg04", from = 398, to = 250, when = 336 },

  -- The high tip, and the jump off its end.
  kit.ambush { at = 396, foes.missile_helicopter { at = 440, from = "right", health = 1600, attack = 32 } },
  battery(454), kit.salvo { 500, 508, 516, 524, when = 458, kind = "FlyRaceta07" },
  kit.ambush { at = 496, foes.strider_robot(538), foes.sentry_robot(546), foes.sentry_robot(554) },
  kit.fuel_drum(549),

  -- The weighbridge is held by a flak tank, and a car that stands still is found by the rockets.
  kit.ambush {
    at = 566, weighbridge_guard,
    kit.phase { of = weighbridge_guard, left = 0.5, kit.salvo { 576, 584, 592 } },
  },
  kit.barrier { at = 606, key = weighbridge_guard }, battery(650),

  -- Down to the channels, and a tank on the long straight.
  kit.bombing_run { 746, 736, 726, when = 690 },
  kit.journey { foes.convoy_tank { health = 2000 }, from = 822, to = 740, speed = 5, when = 766 },
  kit.journey { foes.pursuit_helicopter(), from = 820, to = 960, speed = 14, when = 854 },
  battery(876), battery(924), kit.ambush { at = 920, foes.bazooka(964), foes.rocketeer(972) },

  -- The inner gate.
  kit.journey { foes.escort_car { crew = { foes.rider_grenadier() } }, from = 1046, to = 960, speed = 7, when = 992 },
  kit.ambush {
    at = 1024, gate_guard,
    kit.phase { of = gate_guard, left = 0.7, foes.strider_robot { at = 1058, from = "above" } },
    kit.phase { of = gate_guard, left = 0.4, kit.salvo { 1032, 1040, 1048 }, foes.para_rocketeer(1056) },
  },
  kit.barrier { at = 1062, key = gate_guard },
}
