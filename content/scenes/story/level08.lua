-- Across the canal's basins by barge in a storm, with mortars on every far quay.
local kit = require "prefabs.kit"
local marren = require "prefabs.marren"
local foes, ground = kit.foes, kit.ground

local pump_house = kit.building { at = 166, width = 13, height = 11, blank = true, wall = "stone_wall" }
local jetty = kit.platform { at = 318, width = 8, height = 7, hanging = true }
local lock_tower = kit.tower { at = 470, height = 6 }
local loader = foes.bazooka()
local mortar_truck = foes.mortar_pickup { at = 464, from = "right" }

return kit.mission {
  number = 8, theme = kit.themes.old_town.canal,
  name = { "Canal Locks", "Шлюзы", "Las esclusas", "Die Schleusen", "As eclusas" },
  ground = {
    ground.flat(100), ground.pit(40, true), ground.flat(64), ground.pit(6, true), ground.flat(9), ground.pit(6, true),
    ground.step_up(2), ground.flat(47), ground.pit(84, true), ground.flat(44), ground.bridge(18), ground.flat(112),
  },
  landmarks = {
    { "lock_house", 22 }, { "crane", 94 }, { "lock_house", 240, mirrored = true }, { "crane", 266 },
    { "crane", 362, mirrored = true }, { "lock_house", 448 },
  },
  kit.mist { colour = "#b8c8e030" },

  -- A mortar behind crates on dry land, where its one range is easy to learn.
  kit.crates { at = 56, stack = { 1, 2 } }, foes.mortar_crew(62), foes.kneeling_rifleman(70),
  kit.ambush { at = 60, foes.commando { at = 84, from = "above" }, foes.guard { at = 80, from = "above" } },

  -- The first crossing: the far quay opens fire when the ferry is half way.
  kit.sign(86), marren.barge { at = 105.6, to = 134.4, speed = 4, once = "ONPLATROM3" },
  kit.crates { at = 144, stack = { 1, 2 } }, foes.mortar_crew(149.5), kit.barrel(156), pump_house,
  kit.ambush { at = 118, foes.rifleman { at = { 145, 5 }, from = "above", speed = 0 } },
  kit.door { at = 166, foes.bazooka() },
  kit.ambush { at = 144, foes.roof_gunner { on = pump_house, at = 162 } },
  kit.gun { "Scar", at = 180 },

  -- The lock gates are wired, and a bazooka covers the stepping stone between them.
  kit.sign { at = 186, kind = "danger" }, kit.charge { at = 194, when = 178 }, kit.sign { at = 201, kind = "pit" },
  kit.ambush { at = 211, foes.bazooka { at = 233, from = "above", speed = 0 } },
  kit.crates { at = 240, stack = { 1, 2 } }, foes.mortar_crew(246),
  kit.ambush { at = 240, foes.commando { at = 258, from = "above" }, foes.grenadier { at = 264, from = "above" } },
  kit.crate { at = 254, kit.grenades() }, kit.gun { "Compactxm8", at = 262 },

  -- The great basin, under the loading stage and into the guns of the far side.
  marren.barge { at = 277.6, to = 350.4, speed = 4.5, once = "ONPLATROM" }, jetty,
  kit.ambush { at = 298, foes.sniper { on = jetty, at = 316 }, foes.grenadier { on = jetty, at = 320, speed = 0 } },
  kit.salvo { 324, 334, 344, when = 308 },
  kit.barrel(366),
  kit.ambush { at = 340, foes.mortar_crew(361), foes.kneeling_gunner(358) },
  kit.ambush { at = 372, foes.commando(), foes.commando { at = 392, from = "above" } },
  kit.gun { "Compactxm8", at = 424 },

  -- The last lock, and the truck that carries the battery's heavy tube.
  lock_tower, kit.barrel(456), kit.platform { at = 442, width = 7, height = 4 },
  kit.combat_zone {
    at = 430, kind = "AICANVAS0", key = mortar_truck,
    groups = {
      { foes.mortar_crew(460), foes.commando() }, { foes.sniper { on = lock_tower } },
      { foes.commando { from = "left" }, foes.rifleman { at = 454, from = "above" } },
      { loader, foes.grenadier(), kit.phase { of = loader,
        mortar_truck, foes.bazooka { from = "left" }, foes.commando(), foes.hook_fighter { from = "left" },
        foes.commando { at = 450, from = "above" },
      } },
    },
  },
}
