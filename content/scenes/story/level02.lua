-- The Legion has parked its fuel among the market stalls, and stands beside it: the barrels do the work.
local kit = require "prefabs.kit"
local lessons = require "text.lessons"
local foes, ground = kit.foes, kit.ground

local loading_bay = kit.platform { at = 208, width = 14, height = 3.8 }
local store = kit.building { at = 224, width = 18, height = 7.5, solid = true, wall = "timbered_wall" }
local gallery = kit.platform { at = 358, width = 12, height = 4 }
local foreman = foes.guard { at = 482, from = "above" }
local quartermaster = foes.heavy_gunner()

return kit.mission {
  number = 2, theme = kit.themes.old_town.market, scenery_gap = 2.5,
  name = { "Market Day", "Базарный день", "Día de mercado", "Markttag", "Dia de feira" },
  ground = {
    ground.flat(128), ground.step_down(2), ground.flat(4), ground.step_down(2), ground.flat(150), ground.climb(20, 3),
    ground.flat(232),
  },
  landmarks = {
    { "bakery", 20 }, { "inn", 150 }, { "bunting", 80 }, { "bunting", 270 }, { "fountain", 322 },
    { "bunting", 394 }, { "market_hall", 474 },
  },

  -- One barrel and two loafers; then a row of them that goes off like a fuse.
  kit.notice { at = 38, text = lessons.barrels },
  kit.barrel(59), foes.rifleman { at = 62, speed = 0 }, foes.guard { at = 64.5, speed = 0 },
  kit.barrel(98), kit.barrel(103.5), kit.barrel(109), kit.barrel(114.5),
  foes.kneeling_rifleman(101), foes.guard { at = 106.5, speed = 0 }, foes.rifleman { at = 112, speed = 0 },
  foes.rifleman { at = 118, speed = 0 },

  -- Down the steps to the fish market, where the first grenadier hides behind the crates.
  kit.crates { at = 168, stack = { 1, 2, 1 } }, foes.grenadier { at = 176, speed = 0 },
  kit.crate { at = 183, kit.grenades() },

  -- The store blocks the street: over it by the loading bay.
  kit.notice { at = 193, text = lessons.climb, touch = { "hud/controls/jump" }, keys = { "Space" } },
  loading_bay, store, kit.barrel { on = store, at = 226 },
  kit.ambush { at = 200, foes.rifleman { on = store, at = 229, from = "above" },
    foes.grenadier { on = store, at = 231.5, from = "above" } },
  kit.crates { at = 235.6, stack = { 2, 1 } }, kit.gun { "Mp5", at = 246 },

  -- The first trap: they close in from both ends of the street, past a barrel each.
  kit.barrel(254), kit.barrel(286),
  kit.ambush { at = 268, foes.rifleman { from = "left" }, foes.guard(), foes.grenadier(),
    foes.rifleman { at = 290, from = "above" } },

  -- The cloth market, held on two floors.
  kit.loose_crate(332), kit.cover { at = 342, kind = "sandbags" }, gallery, kit.barrel { on = gallery, at = 355 },
  kit.dynamite_box(349), foes.kneeling_rifleman(352), foes.grenadier { on = gallery, at = 358, speed = 0 },
  kit.ambush { at = 334, foes.grenadier { on = gallery, at = 362, from = "above" }, foes.guard { from = "left" },
    foes.rifleman { at = 356, from = "above" } },
  kit.gun { "Compactxm8", at = 378 },

  -- A whole platoon marches up the street. Patience pays: let it reach the barrels.
  kit.ambush { at = 384, foes.rifleman(), foes.guard(), foes.grenadier(), foes.rifleman(), foes.rifleman(),
    foes.grenadier(), foes.guard { from = "left" } },
  kit.barrel(408), kit.barrel(413.5), kit.barrel(419),

  -- The market hall is the fuel dump. Its quartermaster turns up when the foreman has fallen.
  kit.crate { at = 436, kit.gun { "P2000" } }, kit.cover { at = 452, kind = "barrier" },
  kit.barrel(468), kit.barrel(473.5), kit.fuel_drum(479), kit.barrel(488),
  foes.kneeling_rifleman(471), foes.grenadier { at = 476, speed = 0 },
  kit.ambush { at = 456, foes.rifleman { at = 476, from = "above" }, {
    foreman, kit.phase { of = foreman, foes.grenadier { at = 486, from = "above" }, foes.guard(), quartermaster },
  } },
  kit.barrier { at = 492, key = quartermaster },
}
