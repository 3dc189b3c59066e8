-- Up the face of the dam between its sluices, after an officer who gets away; and out along the crest by van.
local kit = require "prefabs.kit"
local pass = require "prefabs.pass"
local foes, ground = kit.foes, kit.ground

local pump_house = kit.building { at = 150, width = 14, height = 8, blank = true }
local gallery = kit.platform { at = 214, width = 10, height = 5.5 }
local turbine_hall = kit.building { at = 312, width = 20, height = 9, blank = true }
local valve_tower = kit.tower { at = 492, height = 6 }

return kit.mission {
  number = 29, theme = kit.themes.snow.dam,
  name = { "The Dam", "Плотина", "La presa", "Der Staudamm", "A barragem" },
  ground = {
    ground.flat(44), ground.bridge(27), ground.flat(27), ground.pit(7, true), ground.step_up(2.5), ground.flat(14),
    ground.pit(7, true), ground.step_up(2.5), ground.flat(54), ground.step_up(10), ground.flat(46),
    ground.pit(24, true), ground.flat(106), ground.step_up(3.5), ground.flat(18), ground.pit(6, true),
    ground.step_up(2.5), ground.flat(16), ground.step_up(11), ground.flat(220),
  },
  landmarks = { { "fir", 4 }, { "cabin", 22 }, { "turbine", 132 }, { "turbine", 266 }, { "turbine", 290 },
    { "windsock", 438 }, { "generator", 530 } },
  pass.dam { from = 66, to = 400, top = 32 },
  kit.mist { colour = "#ffffff48" },

  -- The bridge below the dam, and the stepped basins of the spillway.
  kit.ambush { at = 40, foes.kneeling_gunner(66), foes.heavy_gunner(74), foes.grenadier(78),
    foes.commando { from = "left" } },
  pass.sluice { at = 101.5 }, pass.sluice { at = 122.5, height = 16 }, kit.sign { at = 95, kind = "pit" },
  kit.ambush { at = 88, foes.rocketeer(116), foes.commando { at = 80, from = "above" } },
  pump_house, kit.barrel(141), kit.door { at = 151, when = 128, foes.commando() },
  kit.ambush { at = 120, foes.roof_gunner { on = pump_house, at = 145 }, foes.kneeling_grenadier(144) },

  -- The first gate sinks only while he stands on its plate, in the open.
  kit.gate { at = 168, plate = 161 },
  kit.ambush { at = 159, foes.para_rifleman(146), foes.hook_fighter { at = 140, from = "above" } },
  kit.lift { at = 176.5, rise = 10, once = "ONPLATROM" }, kit.gun { "Compactxm8", at = 186 },

  -- The gallery, and a tray that crosses behind two falls.
  gallery, kit.dynamite_box(206),
  kit.ambush { at = 186, foes.sniper { on = gallery }, foes.heavy_gunner(210), foes.commando(218),
    foes.guard { at = 200, from = "above" } },
  pass.sluice { at = 232, height = 12 }, pass.sluice { at = 244, height = 12 },
  kit.lift { at = 230, to = 246, width = 8, speed = 4, once = true },
  kit.ambush { at = 232, foes.kneeling_gunner(254), foes.bazooka(259), foes.para_rocketeer(263) },
  kit.gun { "Compactxm8", at = 264 }, kit.crate { at = 270, kit.grenades() },

  -- The turbine hall, where a wheeled tank comes along the floor and digs in under the sluice. Its shells go under
  -- the deck, so the deck is where to fight it from, with the spray in his face and a robot out of the hall.
  turbine_hall, kit.platform { at = 296, width = 9 }, kit.barrel(284), pass.sluice { at = 282, height = 12 },
  kit.stop_marker(300),
  kit.combat_zone {
    at = 276, kind = "AICANVAS7", key = foes.wheeled_tank(),
    groups = {
      { foes.sentry_robot { at = 309, from = "door" }, foes.commando() },
      { foes.hook_fighter { from = "left" }, foes.heavy_gunner() },
      { foes.flamer { from = "left" }, foes.rocketeer() },
      { foes.commando { from = "left" }, foes.heavy_gunner() },
    },
  },
  kit.gun { "Compactxm8", at = 328 },

  -- The second gate, the last basin and the lift to the crest.
  kit.gate { at = 346, plate = 339 },
  kit.ambush { at = 337, foes.kneeling_grenadier(361) },
  pass.sluice { at = 377, height = 9 }, kit.ambush { at = 366, foes.kneeling_gunner(387) },
  kit.lift { at = 392.5, rise = 11, once = "ONPLATROM" },

  -- The crest. The officer's helicopter leaves, and his guard stays.
  kit.getaway { at = 424, from = 410, when = 397 },
  kit.ambush { at = 408, foes.guard(432), foes.guard(436), foes.commando(), foes.patrol_car() },
  kit.gun { "Compactxm8", at = 446 }, valve_tower, kit.platform { at = 472, width = 8 }, kit.stop_marker(488),
  kit.combat_zone {
    at = 454, kind = "AICANVAS3", key = foes.missile_helicopter(),
    groups = {
      { foes.sniper { on = valve_tower }, kit.airdrop { at = 482, foes.commando(), foes.rifleman(),
        foes.grenadier() } },
      { kit.after { delay = 6, foes.para_rocketeer(490), foes.para_rifleman(464) },
        kit.after { delay = 11, foes.heavy_gunner { from = "left" }, foes.kneeling_grenadier(494),
          foes.commando { at = 460, from = "above" } } },
    },
  },

  -- Rockets chase him to the van.
  kit.salvo { 512, 520, 528, when = 516 },
  kit.finish { at = 566, kind = "ControlLevel6" },
}
