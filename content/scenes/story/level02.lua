-- Market day at noon: the streets are blocked, so the way leads over the roofs, among snipers and a raid by van.
local kit = require "prefabs.kit"
local lessons = require "text.lessons"
local foes, ground = kit.foes, kit.ground

local bakery = kit.building { at = 74, width = 16, height = 7.5, solid = true }
local guildhall = kit.building { at = 97, width = 20, height = 10.5, solid = true }
local lookout = kit.tower { at = 160, height = 6 }
local balcony = kit.platform { at = 262, width = 9, height = 4 }

return kit.mission {
  number = 2, theme = kit.themes.old_town.noon,
  name = { "Over the Roofs", "По крышам", "Por los tejados", "Über die Dächer", "Pelos telhados" },
  ground = { ground.flat(176), ground.step_down(3), ground.flat(14), ground.pit(6, true), ground.flat(130) },
  landmarks = { { "bakery", 24 }, { "fountain", 132 }, { "statue", 298 } },

  kit.ambush { at = 16, foes.rifleman(), foes.guard() },
  kit.notice { at = 45, text = lessons.climb, touch = { "hud/controls/jump" }, keys = { "Space" } },

  -- Up the scaffold and along the roofs. Whoever drops into the alley climbs out by its crates.
  kit.platform { at = 57, width = 7, height = 3.8 }, kit.platform { at = 63, width = 5, height = 7.5 },
  bakery, kit.crates { at = 84.5, stack = { 2, 3 } }, guildhall,
  kit.barrel { on = guildhall, at = 99 },
  kit.ambush { at = 66, foes.kneeling_rifleman { on = guildhall, at = 102 },
    foes.rifleman { on = guildhall, at = 105 } },
  kit.crate { on = guildhall, at = 91, kit.grenades() },
  kit.platform { at = 111, width = 8, height = 7 }, kit.platform { at = 118, width = 6, height = 3.5 },

  -- The market square.
  kit.van { at = 140, when = 108, foes.rifleman(), foes.grenadier(), foes.rifleman() },
  lookout, kit.dynamite_box(152),
  kit.ambush { at = 120, foes.sniper { on = lookout } },
  kit.gun { "Remington", at = 170 },
  kit.sign { at = 187, kind = "pit" },
  kit.paratroopers { at = 182, foes.para_rifleman(208), foes.para_rifleman(215) },
  kit.gun { "Compactxm8", at = 212 },

  -- A jeep holds the end of the street.
  kit.cover { at = 232, kind = "sandbags" }, balcony, kit.barrel(250),
  kit.combat_zone {
    at = 222, kind = "AICANVAS0", key = foes.jeep { at = 254, from = "right" },
    groups = {
      { foes.grenadier(), foes.rifleman() }, { foes.sniper { on = balcony } },
      { foes.guard { at = 246, from = "above" } }, {},
    },
  },
}
