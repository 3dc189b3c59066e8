-- The fences go up: shut in first in a café's yard, and then at the fountain until the jeep burns.
local kit = require "prefabs.kit"
local foes, ground = kit.foes, kit.ground

local terrace = kit.platform { at = 164, width = 10, height = 4 }
local marksman = foes.guard { at = 166, on = terrace, from = "above" }
local picket = foes.guard()
local jeep = foes.jeep { at = 398, from = "right" }
local sergeant = foes.heavy_gunner()

return kit.mission {
  number = 3, theme = kit.themes.old_town.square,
  name = { "The Square", "Площадь", "La plaza", "Der Rathausplatz", "A praça" },
  ground = {
    ground.flat(196), ground.pit(5, true), ground.flat(26), ground.step_up(2), ground.flat(4), ground.step_up(2),
    ground.flat(40), ground.bridge(24), ground.flat(165),
  },
  landmarks = { { "statue", 22 }, { "inn", 148 }, { "bakery", 250 }, { "fountain", 371 }, { "town_hall", 388 } },

  -- The avenue: a lamp comes down, and the picket behind it opens up.
  kit.set_off { at = 26, kit.toppling { "street_lamp", at = 48, to = "left" } },
  kit.cover { at = 56, kind = "sandbags" }, foes.kneeling_rifleman(61), foes.grenadier { at = 66, speed = 0 },
  kit.ambush { at = 66, foes.rifleman(), foes.guard(), foes.rifleman { at = 88, from = "above" } }, kit.barrel(94),

  -- The café's yard: a small fight that shows how the fences work.
  terrace, kit.barrel(156),
  kit.combat_zone {
    at = 126, kind = "AICANVAS", key = sergeant,
    groups = { {
      foes.rifleman(), foes.grenadier(), marksman,
      kit.phase { of = marksman, foes.rifleman { from = "left" }, foes.rifleman(), sergeant },
    } },
  },

  -- Over the millrace, up the steps and across the bridge.
  kit.gun { "Scar", at = 182 }, kit.sign { at = 193, kind = "pit" },
  foes.grenadier { at = 234, speed = 0 }, foes.kneeling_rifleman(238),
  kit.crate { at = 244, kit.grenades() },
  kit.ambush { at = 262, foes.rifleman(), foes.guard(), foes.grenadier { at = 284, from = "above" },
    foes.rifleman { from = "left" } },
  kit.set_off { at = 296, kit.toppling { "plane_tree", at = 318 }, kit.toppling { "statue", at = 330, to = "left" } },
  kit.gun { "Compactxm8", at = 346 },

  -- The square. Infantry from both sides, and then the jeep, which calls for help when it is hurt.
  kit.barrel(365), kit.barrel(390), kit.platform { at = 380, width = 6, height = 4 },
  kit.combat_zone {
    at = 360, kind = "AICANVAS0", key = jeep,
    groups = {
      { foes.rifleman(), foes.grenadier() },
      { foes.rifleman { at = 392, from = "above" } },
      { foes.guard { from = "left" }, foes.rifleman { from = "left" } },
      { foes.grenadier { at = 396, from = "above" }, picket, kit.phase { of = picket,
        jeep, foes.guard { from = "left" },
        kit.phase { of = jeep, left = 0.6, foes.grenadier { from = "left" }, foes.rifleman() },
      } },
    },
  },
}
