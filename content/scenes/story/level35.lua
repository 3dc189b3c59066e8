-- Chimneys: by night, up the outside of the stacks from the boiler yard to the top of the works, with missile
-- robots on every roof.
local kit = require "prefabs.kit"
local works = require "prefabs.works"
local foes, ground = kit.foes, kit.ground

--- Landings that go up a stack at `x` from side to side, `count` of them, the last one on the right.
local function landings(x, count)
  local decks = {}
  for number = 1, count do
    decks[number] = kit.platform { at = x + ((count - number) % 2 == 0 and 3 or -3), width = 9, height = number * 4 }
  end
  return decks
end

local first, second = landings(96, 4), landings(186, 5)
local perch = kit.platform { at = 70, width = 9, height = 10 }
local far_perch, high_perch = kit.platform { at = 160, width = 9, height = 12 }, kit.tower { at = 306, height = 6 }
local mouth = kit.platform { at = 378, width = 9, height = 4 }
local hunter = foes.missile_helicopter()

return kit.mission {
  number = 35, theme = kit.themes.factory.night,
  name = { "Chimneys", "Трубы", "Chimeneas", "Schornsteine", "Chaminés" },
  ground = {
    ground.flat(104), ground.step_up(16), ground.flat(90), ground.step_up(20), ground.flat(46), ground.pit(40),
    ground.step_up(18), ground.flat(150),
  },
  works.stack { at = 70, height = 24 }, works.stack { at = 96, height = 30 }, works.stack { at = 160, height = 26 },
  works.stack { at = 186, height = 32 }, works.stack { at = 252, height = 14 }, works.stack { at = 270, height = 26 },
  works.stack { at = 352, height = 8 }, works.stack { at = 378, height = 11 },
  works.facade { from = 104, to = 194, height = 16 }, works.facade { from = 194, to = 240, height = 36 },
  works.facade { from = 280, to = 398, height = 26 },

  -- The boiler yard: a missile robot on level ground, where its missiles can be shot down.
  kit.cover { at = 36, kind = "barrier" }, kit.barrel(58),
  kit.ambush { at = 24, foes.missile_robot(54), foes.guard() },
  kit.ambush { at = 56, foes.kneeling_gunner(84), foes.commando { at = 78, from = "above" } },

  -- The first stack.
  perch, first, kit.sign(86),
  kit.ambush { at = 88, foes.sniper { on = perch }, foes.hook_fighter { from = "left" } },
  kit.ambush { at = 102, foes.kneeling_gunner(122), foes.para_rifleman(116) },
  kit.gun { "Compactxm8", at = 114 },

  -- The boiler house roof, with its flues, and the second stack.
  kit.fire { at = 138, every = 3.6 }, kit.fire { at = 150, every = 4.4 }, far_perch, second,
  kit.paratroopers { at = 142, foes.para_rifleman(166), foes.para_rocketeer(172), foes.para_grenadier(177) },
  kit.ambush { at = 178, foes.rocketeer { on = far_perch, speed = 0 },
    foes.strider_robot { at = 164, from = "above" } },
  kit.grenades { on = second[3] },
  kit.ambush { at = 193, foes.missile_robot(220), foes.sentry_robot(214), foes.bomber() },
  kit.gun { "Compactxm8", at = 228 },

  -- The steeplejack's cradle, between the last two stacks.
  kit.sign { at = 236, kind = "pit" },
  kit.lift { at = 244, to = 276, rise = 18, width = 8, speed = 4, once = "ONPLATROM" },
  kit.ambush { at = 250, foes.scout_helicopter { at = 278, up = 20, from = "right" } },
  high_perch,
  kit.ambush { at = 276, foes.missile_robot(300), foes.sniper { on = high_perch } },
  kit.gun { "P2000", at = 318 }, kit.gun { "Compactxm8", at = 328 },

  -- The top of the works, level with the chimneys' mouths and with the hill road behind them.
  kit.platform { at = 352, width = 9, height = 4 }, mouth,
  kit.combat_zone {
    at = 340, kind = "AICANVAS6", key = hunter,
    groups = {
      { foes.missile_robot { at = 376, from = "above" }, foes.para_rifleman(366) },
      { foes.strider_robot { at = 346, from = "above" }, foes.missile_robot { on = mouth } },
      { foes.para_rocketeer(372), foes.para_rifleman(360) },
      { hunter, kit.phase { of = hunter, left = 0.5, foes.missile_robot { at = 366, from = "above" } } },
    },
  },
}
