-- Three cable cars over the gorge at dawn: the hero is a sitting target, and the Legion is riding the other way.
local kit = require "prefabs.kit"
local pass = require "prefabs.pass"
local foes, ground = kit.foes, kit.ground

--- He has to load first, because the hero has no room to dodge.
local function sniper() return foes.sniper { brain = { CurAmmo = 0 } } end

local first_ride = pass.cable_car { at = 85, to = 195, rise = 6, speed = 6, once = "ONPLATROM" }
local long_ride = pass.cable_car { at = 341, to = 491, rise = 9, speed = 6, once = "ONPLATROM" }
local halfway_house = kit.building { at = 278, width = 15, height = 9, blank = true }
local signal_tower = kit.tower { at = 612, height = 6 }

return kit.mission {
  number = 22, theme = kit.themes.snow.gorge,
  name = { "Cable Car", "Канатная дорога", "El teleférico", "Die Seilbahn", "O teleférico" },
  ground = {
    ground.flat(80), ground.gorge(52), ground.step_up(1.5), ground.flat(12), ground.gorge(56), ground.step_up(4.5),
    ground.flat(136), ground.gorge(46), ground.step_up(1.5), ground.flat(14), ground.gorge(42), ground.step_up(3.5),
    ground.flat(14), ground.gorge(44), ground.step_up(4), ground.flat(34), ground.gorge(30), ground.flat(110),
  },
  landmarks = { { "winch_house", 62 }, { "snowman", 22 }, { "windsock", 216 }, { "winch_house", 320 },
    { "cable_drum", 512 }, { "winch_house", 594 }, { "snowcat", 634 } },

  -- The valley station.
  kit.cover { at = 40, kind = "sandbags" }, kit.barrel(50),
  kit.ambush { at = 22, foes.kneeling_gunner(45), foes.guard(54), foes.grenadier(57), foes.commando { from = "left" } },
  kit.gun { "Compactxm8", at = 70 },

  -- The first ride: one car to meet, and one rock for the paratroopers to land on.
  first_ride,
  pass.oncoming { first_ride, { when = 88, sniper(), sniper() },
    { when = 138, sniper(), foes.grenadier() } },
  kit.paratroopers { at = 110, foes.para_rocketeer(141) },
  kit.journey { foes.scout_helicopter(), from = 196, to = 60, when = 146, up = 16, speed = 6 },
  kit.paratroopers { at = 172, foes.para_rifleman(207), foes.para_rocketeer(213), foes.para_grenadier(219) },
  kit.gun { "Compactxm8", at = 222 }, kit.crate { at = 230, kit.grenades() },

  -- The halfway house, which a helicopter comes to hold: it lets its men down on the roof, where they fire down
  -- on the yard, and hovers over the deck, which is the one place level with both.
  halfway_house, kit.platform { at = 266, width = 8, height = 4.2 }, kit.barrel(272), kit.stop_marker(264),
  kit.combat_zone {
    at = 240, kind = "AICANVAS3", key = foes.helicopter(),
    groups = {
      { foes.para_rifleman { on = halfway_house, at = 276 }, foes.para_grenadier { on = halfway_house, at = 282 },
        foes.rifleman() },
      { foes.para_rifleman(254), foes.para_grenadier(270), foes.hook_fighter { from = "left" },
        kit.after { delay = 3, foes.commando(), foes.commando() } },
    },
  },
  kit.gun { "Compactxm8", at = 304 },

  -- The long ride, with company from ahead, above and behind.
  long_ride,
  pass.oncoming { long_ride, { when = 344, sniper(), sniper() },
    { when = 384, sniper(), foes.grenadier() }, { when = 438, sniper() } },
  kit.paratroopers { at = 360, foes.para_rifleman(392) },
  kit.journey { foes.pursuit_helicopter(), from = { 362, 21 }, to = { 520, 30 }, when = 394, speed = 9 },
  kit.paratroopers { at = 418, foes.para_rocketeer(450), foes.para_rifleman(444) },
  kit.paratroopers { at = 468, foes.para_rifleman(505), foes.para_rocketeer(511), foes.para_rifleman(517),
    foes.para_grenadier(523) },
  kit.gun { "Compactxm8", at = 506 },

  -- The goods car goes only while it is weighed down, straight at the guns of the top station.
  -- Its bazooka has to load first: a rocket that meets the hero as he leaps for the ledge throws him into the gorge.
  pass.cable_car { at = 534, to = 555, speed = 4, weighted = true },
  kit.ambush { at = 552, foes.kneeling_gunner(567), foes.bazooka { at = 572, brain = { CurAmmo = 0 } } },
  kit.barrel(577),
  kit.gun { "P2000", at = 568 }, signal_tower,
  kit.ambush { at = 580, foes.sniper { on = signal_tower }, foes.commando() },
}
