-- Down into the ice cave after a patrol that never came back. It is still there, and it is still walking.
local kit = require "prefabs.kit"
local pass = require "prefabs.pass"
local foes, ground = kit.foes, kit.ground

local function frozen(x, foe, when)
  return pass.sleeper { at = x, inside = "ice", when = when, foe or foes.zombie() }
end
local function risen(x) return foes.zombie { at = x, from = "below" } end
local function dropping(x) return foes.zombie_runner { at = x, from = "above" } end
local function runner(side) return foes.zombie_runner { from = side } end

local drill_rig = kit.platform { at = 232, width = 10 }
local gantry = kit.platform { at = 346, width = 9, height = 5.5 }
local laboratory = kit.building { at = 506, width = 18, height = 9, blank = true }
local bench = kit.platform { at = 491, width = 8 }
local warden = foes.flamer { on = bench, speed = 0 }

return kit.mission {
  number = 24, theme = kit.themes.snow.cave,
  name = { "The Lost Patrol", "Пропавший патруль", "La patrulla perdida", "Die vermisste Patrouille",
    "A patrulha perdida" },
  ground = {
    ground.flat(44), ground.slope(22, -4), ground.flat(62), ground.step_down(3.5), ground.flat(20), ground.pit(6, true),
    ground.flat(122), ground.hill(24, -3), ground.flat(8), ground.pit(7, true), ground.flat(45), ground.step_up(3),
    ground.flat(14), ground.pit(6, true), ground.flat(40), ground.step_down(3), ground.flat(136), ground.slope(24, 5),
    ground.flat(44),
  },
  landmarks = { { "snowcat", 24 }, { "frozen_soldier", 38 }, { "tent", 74 }, { "field_radio", 82 }, { "sledge", 112 },
    { "frozen_soldier", 162 }, { "tent", 188, mirrored = true }, { "generator", 222 }, { "frozen_soldier", 268 },
    { "ammo_boxes", 326 }, { "frozen_soldier", 432 }, { "freezer", 480 }, { "freezer", 492 }, { "freezer", 522 } },
  kit.mist { up = -7.5, colour = "#c8f0ff40" },

  -- The patrol's camp. The first of them stays frozen; the second does not.
  frozen(94, nil, 78),
  kit.ambush { at = 92, risen(108), risen(114), risen(82), runner "right", kit.after { delay = 1.5, runner "left" } },
  kit.waterfall { at = 151, width = 3 }, kit.sign { at = 145, kind = "pit" },
  frozen(170, foes.zombie_runner(), 156), frozen(178, foes.zombie_runner(), 158),
  kit.ambush { at = 160, dropping(168), risen(174), runner "right" },
  kit.gun { "Compactxm8", at = 196 },

  -- The drilling site, where they come out of the floor and the roof.
  drill_rig, kit.barrel(243), kit.barrel(226),
  kit.combat_zone {
    at = 204, kind = "AICANVAS7", key = foes.zombie_runner { at = 240, from = "below" },
    groups = {
      { risen(222), risen(228), risen(238), runner "right", runner "left", runner "right" },
      { runner "left", runner "left", runner "right", dropping(220), risen(246) },
      { frozen(209, foes.zombie_runner()), frozen(247, foes.zombie_runner()), runner "right", dropping(232) },
      { runner "left", runner "right", dropping(214), dropping(224), risen(218) },
    },
  },
  kit.gun { "Compactxm8", at = 258 },

  -- The hollow is a trap. Beyond it the Legion's men burn whatever moves.
  kit.ambush { at = 284, risen(277), risen(296), dropping(290), dropping(280), risen(302), runner "left",
    runner "left" },
  kit.waterfall { at = 311.5, width = 4 }, gantry, kit.barrel(338),
  kit.ambush { at = 316, foes.flamer(334), foes.sniper { on = gantry }, foes.kneeling_gunner(342), foes.flamer(352),
    kit.after { delay = 2, dropping(320), dropping(328), foes.commando { at = 354, from = "above" } } },
  kit.gun { "Remington", at = 356 }, kit.gas { at = 368, valve = 363 },
  kit.gun { "Compactxm8", at = 386 },
  frozen(404, foes.zombie_runner(), 388), frozen(412, foes.zombie_runner(), 390),
  kit.ambush { at = 398, dropping(386), dropping(408), risen(416) },
  kit.ambush { at = 432, risen(444), risen(449), risen(424), dropping(440), dropping(428), runner "right",
    runner "right", foes.flamer() },
  kit.gun { "Compactxm8", at = 462 },

  -- The laboratory that did this. Its last keeper burns whatever comes up to his bench, and the freezers open
  -- on both sides of it: the hero has to fight his way to the bench through the dead.
  laboratory, bench, kit.barrel(503),
  kit.combat_zone {
    at = 470, kind = "AICANVAS6", key = warden,
    groups = {
      { warden, runner "left", runner "left", risen(486), kit.after { delay = 2.5, runner "right", dropping(480) },
        kit.phase { of = warden, left = 0.5, frozen(497, foes.zombie_runner()), runner "left", runner "right" } },
      { frozen(475, foes.zombie_runner()), frozen(485, foes.zombie_runner()), runner "right" },
      { runner "left", dropping(496), dropping(506) },
      { dropping(488), risen(482), kit.after { delay = 3, runner "left", runner "right", risen(500) } },
    },
  },
  -- The last of them follow him to the daylight.
  kit.ambush { at = 540, runner "left", runner "left", dropping(552), risen(554) },
}
