-- By car, downhill and flat out over the frozen lake, where the jets have nothing in their way.
local kit = require "prefabs.kit"
local pass = require "prefabs.pass"
local foes, ground = kit.foes, kit.ground

local shore_guard = foes.wheeled_tank { from = "right" }
local battery = foes.launcher_truck { at = 706, health = 3000 }
local rearguard = foes.launcher_truck { at = 1052, health = 3800 }

return kit.mission {
  number = 23, theme = kit.themes.snow.lake, driven = true,
  name = { "Thin Ice", "Тонкий лёд", "Hielo fino", "Dünnes Eis", "Gelo fino" },
  ground = {
    ground.flat(50), ground.climb(50, -8), ground.flat(40), ground.climb(44, -7), ground.flat(16),
    ground.slope(12, 2.5), ground.step_down(5), ground.flat(88), ground.bridge(18), ground.flat(122),
    ground.slope(12, 3), ground.step_down(3),
    ground.flat(78), ground.bridge(24), ground.flat(50), ground.hill(26, 2), ground.flat(120), ground.bridge(18),
    ground.flat(42), ground.slope(12, 3), ground.step_down(3), ground.flat(128), ground.climb(40, 4), ground.flat(150),
  },
  landmarks = { { "fir", 4 }, { "cabin", 28 }, { "fir", 42 }, { "fir", 108 }, { "birch", 118 }, { "fir", 132 },
    { "trail_post", 192 }, { "trawler", 346 }, { "fishing_hut", 420 }, { "trawler", 668, mirrored = true },
    { "snowcat", 860 }, { "fir", 998 }, { "cabin", 1020 }, { "fir", 1072 }, { "fir", 1092 } },
  pass.ice { from = 212, to = 950 },

  -- Down through the pickets, and off the jetty.
  kit.ambush { at = 66, foes.rifleman(112), foes.bazooka(124), foes.rifleman(130) }, kit.fuel_drum(120),
  kit.ambush { at = 150, foes.kneeling_gunner(196), foes.grenadier(192) },
  kit.air_raid { when = 170 },

  -- The first of the wheeled tanks, then a second that comes down off the shore and digs in by the trawler.
  kit.ambush { at = 226, foes.wheeled_tank() },
  kit.ambush { at = 300, foes.buggy { at = 350, crew = { foes.rider_gunner() } }, foes.rocketeer(362) },
  kit.ambush { at = 346, shore_guard, foes.bazooka(398) }, kit.stop_marker(388),
  kit.barrier { at = 384, key = shore_guard },

  -- Open ice. Bombs walk across it, and the jets follow.
  kit.air_raid { when = 400 }, kit.bombing_run { 506, 494, 482, when = 456 },
  kit.ambush { at = 480, foes.pursuit_helicopter() },
  kit.air_raid { when = 500, up = 12 },
  kit.ambush { at = 530, foes.launcher_truck(586) },
  kit.crash { foes.jet(), from = { 700, 8 }, to = 652, when = 600, speed = 26 },

  -- The launcher that has been calling them in.
  kit.fuel_drum(686), kit.ambush { at = 658, battery, foes.kneeling_gunner(694), foes.para_rocketeer(690) },
  kit.barrier { at = 698, kind = "Noguns", key = battery },

  -- The run for the far shore.
  kit.air_raid { when = 716 }, kit.salvo { 790, 798, 806, when = 762 },
  kit.ambush { at = 760, foes.pursuit_helicopter() },
  kit.ambush { at = 826, foes.rocketeer(876) },
  kit.air_raid { when = 880, up = 12 },
  kit.ambush { at = 960, foes.bazooka(1006) },
  -- The rearguard waits up the far bank, and bombs walk down the shore at whoever slows to aim at it.
  kit.ambush { at = 1004, rearguard, foes.para_rocketeer(1040), foes.para_grenadier(1034) },
  kit.bombing_run { 1034, 1022, 1010, when = 996 },
  kit.barrier { at = 1044, key = rearguard },
}
