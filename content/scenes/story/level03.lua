-- The canal at dusk: a ferry crossing under fire and a mined quay, then a gun truck bars the lock.
local kit = require "prefabs.kit"
local foes, ground = kit.foes, kit.ground

local pump_house = kit.building { at = 128, width = 13, height = 9, blank = true }
local lock_tower = kit.tower { at = 297, height = 6 }

return kit.mission {
  number = 3, theme = kit.themes.old_town.dusk,
  name = { "The Ferry", "Переправа", "El transbordador", "Die Fähre", "A balsa" },
  ground = {
    ground.flat(74), ground.pit(30, true), ground.flat(62), ground.hill(26, 2.5), ground.flat(16), ground.bridge(30),
    ground.flat(122),
  },
  landmarks = { { "statue", 22 }, { "bakery", 324 } },

  kit.set_off { at = 24, kit.toppling { "street_lamp", at = 46, to = "left" } },
  kit.cover { at = 52, kind = "sandbags" },
  kit.ambush { at = 22, foes.kneeling_gunner(56), foes.grenadier(66) },

  -- The crossing: the far quay opens fire when the ferry is half way.
  kit.sign { at = 70, kind = "pit" },
  kit.lift { at = 78, to = 100, width = 8, speed = 5, once = "ONPLATROM3" },
  kit.barrel(113), pump_house,
  kit.ambush { at = 86, foes.rifleman(112), foes.rifleman(116), foes.roof_gunner { on = pump_house, at = 124 } },
  kit.door { at = 128, foes.commando() },
  kit.gun { "Mp5", at = 139 },

  -- The mined quay, and a bomber that has seen the hero.
  kit.sign { at = 146, kind = "danger" }, kit.mine(152), kit.mine(163),
  kit.ambush { at = 156, foes.kneeling_rifleman(181), foes.hook_fighter() },
  kit.crate { at = 200, kit.grenades() },
  kit.bombing_run { 230, 222, 214, when = 194 },
  kit.paratroopers { at = 216, foes.para_rifleman(238), foes.para_grenadier(246) },
  kit.gun { "Compactxm8", at = 244 },

  -- The lock.
  kit.cover { at = 268, kind = "barrier" }, kit.barrel(280), lock_tower,
  kit.combat_zone {
    at = 256, kind = "AICANVAS7", key = foes.gun_truck { at = 288, from = "right" },
    groups = {
      { foes.commando(), foes.sniper { on = lock_tower } },
      { foes.rifleman { from = "left" }, foes.grenadier() },
      { foes.guard { at = 276, from = "above" } },
    },
  },
}
