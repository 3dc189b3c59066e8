-- Always uphill, out of the firs and on to the bare snow, against dug-in guns. A pillbox fires until it is reached.
local kit = require "prefabs.kit"
local pass = require "prefabs.pass"
local foes, ground = kit.foes, kit.ground

local hide = kit.tower { at = 166, height = 6 }
local woodshed = kit.building { at = 294, width = 14, height = 8, blank = true }
local dugout = kit.bunker(418)
local redoubt = kit.bunker(510)
local carrier = foes.carrier { crew = { foes.carrier_grenadier() } }

return kit.mission {
  number = 21, theme = kit.themes.snow.noon, name = require("text.story").tree_line,
  ground = {
    ground.flat(50), ground.slope(24, 5), ground.flat(40), ground.step_up(3), ground.flat(12), ground.step_up(3),
    ground.flat(46), ground.slope(30, 6), ground.flat(16), ground.step_down(2.5), ground.flat(12), ground.step_up(4),
    ground.flat(110), ground.slope(28, 6), ground.flat(24), ground.pit(6), ground.step_up(2), ground.flat(30),
    ground.step_up(3.5), ground.flat(14), ground.step_up(3.5), ground.flat(140),
  },
  landmarks = {
    { "snowcat", 20 }, { "dragon_teeth", 44 }, { "barbed_wire", 79 }, { "cabin", 143 }, { "barbed_wire", 208 },
    { "ammo_boxes", 224 }, { "snowman", 244 }, { "dragon_teeth", 334 }, { "barbed_wire", 373 }, { "tent", 453 },
    { "field_radio", 461 }, { "dragon_teeth", 488 }, { "cairn", 548 },
  },

  -- The first pillbox stands alone: shoot its seekers down, or outrun them.
  kit.set_off { at = 24, kit.toppling { "fir", at = 38 } },
  kit.ambush { at = 30, foes.rifleman(), foes.rifleman(), foes.guard() },
  pass.pillbox { at = 92, when = 64, pause = 3 },

  -- The terraces, where the grenades come bouncing down.
  kit.ambush { at = 98, foes.kneeling_grenadier(122), foes.kneeling_rifleman(129) },
  kit.barrel(153), hide,
  kit.ambush { at = 134, foes.kneeling_gunner(157), foes.sniper { on = hide }, foes.grenadier(161),
    foes.commando { at = 148, from = "above" } },
  kit.gun { "Compactxm8", at = 170 },

  -- A trench under a mortar, with men in it.
  kit.ambush { at = 180, foes.heavy_gunner(210), foes.rifleman(214) },
  kit.ambush { at = 212, foes.mortar_crew(240), foes.guard { at = 226, from = "below" }, foes.kneeling_gunner(235) },
  kit.crate { at = 238, kit.grenades() }, kit.gun { "Compactxm8", at = 250 },

  -- The loggers' yard, at the last of the trees. Its timber is stacked into a breastwork half way up, and the jeep
  -- that comes down the track digs in beyond it: the stack is the cover to take, and its top the place to fire from.
  woodshed, kit.cover { at = 264, kind = "sandbags" }, kit.crates { at = 281, stack = { 1, 2 } }, kit.barrel(290),
  kit.stop_marker(295),
  kit.combat_zone {
    at = 256, kind = "AICANVAS7", key = foes.gatling_jeep { health = 1400 },
    groups = {
      { foes.kneeling_grenadier(278), foes.commando(), foes.rifleman() },
      { foes.heavy_gunner(), foes.guard { from = "left" } },
      { foes.grenadier(), foes.bazooka(), foes.commando() },
      {},
    },
  },
  kit.gun { "Compactxm8", at = 312 },

  -- The open slope: two pillboxes, a crevasse, and nothing to hide behind.
  kit.salvo { 346, 354, 362, when = 326 },
  pass.pillbox { at = 382, pause = 3 },
  kit.ambush { at = 350, foes.kneeling_gunner(372), foes.kneeling_grenadier(377), foes.rifleman(388) },
  kit.sign { at = 389, kind = "pit" }, dugout, kit.dynamite_box(410),
  kit.ambush { at = 386, foes.sniper { on = dugout } },
  pass.pillbox { at = 436, when = 408, pause = 3.5 },
  kit.ambush { at = 418, foes.kneeling_grenadier(445), foes.heavy_gunner(448), foes.para_rifleman(410) },
  kit.gun { "Compactxm8", at = 466 },

  -- The redoubt on the ridge. Its pillbox goes up with the carrier.
  kit.platform { at = 494, width = 9 }, redoubt, kit.barrel(504),
  kit.combat_zone {
    at = 476, kind = "AICANVAS6", key = carrier, lasting = { foes.pillbox(519) },
    groups = {
      { foes.kneeling_gunner(500), foes.kneeling_grenadier(507), foes.sniper { on = redoubt }, foes.commando() },
      { foes.hook_fighter { from = "left" }, foes.heavy_gunner() },
      { foes.para_grenadier(486), foes.para_rifleman(508) },
      { foes.guard() },
    },
  },
  kit.phase { of = carrier, kit.blaze { at = 519, size = 1.4 } },
}
