-- The road into town at dawn: every control is taught by a notice, and tried at once on a checkpoint's garrison.
local kit = require "prefabs.kit"
local lessons = require "text.lessons"
local foes, ground = kit.foes, kit.ground

local function control(name) return "hud/controls/" .. name end

return kit.mission {
  number = 1, theme = kit.themes.old_town.dawn,
  name = { "First Light", "На рассвете", "Primera luz", "Morgengrauen", "Primeira luz" },
  ground = {
    ground.flat(52), ground.climb(14, 2), ground.flat(70), ground.bridge(26), ground.flat(62), ground.step_up(2.5),
    ground.flat(34), ground.pit(5, true), ground.flat(30), ground.climb(12, -2), ground.flat(110),
  },
  landmarks = { { "statue", 70 }, { "fountain", 338 } },

  kit.notice { at = 18, text = lessons.run, touch = { control "thumb" }, keys = { "A", "D" } },
  kit.notice { at = 38, text = lessons.jump, touch = { control "jump" }, keys = { "Space" } },
  kit.cover { at = 46, kind = "sandbags" },

  -- A lone sentry, then two who shoot back in earnest.
  kit.notice { at = 79, text = lessons.fire, touch = { control "aim_thumb" },
    keys = { "props/mission/mouse_left", "J" } },
  kit.crate(90), kit.loose_crate(92.6),
  kit.ambush { at = 76, foes.rifleman { at = 104, speed = 0 } },
  kit.notice { at = 112, text = lessons.dodge, touch = { control "jump" }, keys = { "Space" } },
  kit.ambush { at = 108, foes.rifleman(150), foes.rifleman(155) },

  -- The checkpoint behind the bridge.
  kit.notice { at = 166, text = lessons.barrels },
  kit.building { at = 188, width = 16, height = 11, blank = true },
  kit.barrel(184),
  kit.ambush { at = 160, foes.guard { at = 188, from = "door", speed = 0 }, foes.kneeling_rifleman(190.5) },
  kit.notice { at = 204, text = lessons.grenade, touch = { "weapons/shots/grenade" }, keys = { "G" } },
  kit.grenades(202),
  kit.cover { at = 217, kind = "sandbags" },
  kit.ambush { at = 180, foes.kneeling_rifleman(221.5) },

  kit.notice { at = 234, text = lessons.take, touch = { "ui/icons/up" }, keys = { "E" } },
  kit.gun { "Akms", at = 234 },
  kit.sign { at = 255, kind = "pit" },
  kit.ambush { at = 244, foes.rifleman(286) },
  kit.notice { at = 272, text = lessons.switch, touch = { "weapons/guns/p2000" }, keys = { "1", "2", "3" } },

  -- The town gate: a sergeant and his squad.
  kit.notice { at = 290, text = lessons.item, touch = { control "medkit" }, keys = { "Q" } },
  kit.gun { "Compactxm8", at = 306 },
  kit.notice { at = 321, text = lessons.key },
  kit.building { at = 351, width = 12, height = 13, blank = true },
  kit.barrel(346),
  kit.combat_zone {
    at = 312, kind = "AICANVAS0", key = foes.heavy_gunner { at = 351, from = "door" },
    groups = { { foes.rifleman(), foes.guard() }, {}, { foes.rifleman { at = 344, from = "above" } },
      { foes.guard() } },
  },
}
