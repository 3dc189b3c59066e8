-- Goods Yard: in through the sidings. A train bars the way, so the fight goes along its roofs, and ends at the ramp
-- where the lorries unload.
local kit = require "prefabs.kit"
local works = require "prefabs.works"
local foes, ground = kit.foes, kit.ground

local first_wagon = works.box_wagon(72)
local ore, tanker = works.ore_wagon { at = 145, solid = true }, works.tank_wagon { at = 156, solid = true }
local van_a, van_b = works.box_wagon { at = 169, solid = true }, works.box_wagon { at = 183, solid = true }
local low_ore, van_c = works.ore_wagon { at = 195, solid = true }, works.box_wagon { at = 207, solid = true }
local engine = works.shunter { at = 221, solid = true }
local signal_box = kit.building { at = 326, width = 12, height = 7, solid = true }
local carrier = foes.carrier { at = 294, from = "right", attack = 30, crew = { foes.carrier_grenadier() } }
local last_off = foes.strider_robot { at = 446, from = "above" }
local tank = foes.wheeled_tank { at = 446, from = "right", attack = 34, crew = { foes.tank_grenadier() } }

return kit.mission {
  number = 31, theme = kit.themes.factory.storm,
  name = require("text.story").goods_yard,
  ground = { ground.flat(346), ground.bridge(22), ground.flat(142) },
  landmarks = {
    { "buffers", 22 }, { "signal", 44 }, { "gantry", 100 }, { "signal", 124 }, { "signal", 240 }, { "gantry", 280 },
    { "signal", 342 }, { "signal", 404 }, { "gantry", 432 },
  },
  works.rails { from = 24, to = 540 },

  -- The first siding: a strider alone, then one with company.
  works.ore_wagon(60), first_wagon, works.tank_wagon(104), kit.barrel(94),
  kit.ambush { at = 26, foes.strider_robot() },
  kit.ambush { at = 52, foes.roof_gunner { on = first_wagon, at = 76 }, foes.kneeling_gunner(82), foes.commando() },
  kit.ambush { at = 84, foes.strider_robot(), foes.rifleman { from = "left" }, foes.grenadier(112) },
  kit.gun { "Compactxm8", at = 122 },

  -- Over the train, wagon by wagon.
  works.flat_wagon { at = 135, solid = true }, ore, tanker, van_a, van_b, low_ore, van_c, engine,
  works.flat_wagon { at = 233, solid = true },
  kit.ambush { at = 140, foes.sniper { on = van_a, at = 165 }, foes.kneeling_grenadier { on = van_a, at = 172 } },
  kit.ambush { at = 164, foes.kneeling_gunner { on = van_b, at = 188 },
    foes.strider_robot { on = van_b, at = 184, from = "above" } },
  kit.paratroopers { at = 184, foes.para_rifleman { on = van_c, at = 204 },
    foes.para_rocketeer { on = van_c, at = 211 } },
  kit.grenades { on = low_ore },
  kit.ambush { at = 206, foes.scout_helicopter { at = 232, up = 17, from = "right" } },

  -- A carrier patrols the crossing, and holds the barrier by the signal box. The box stands across the line: a strider
  -- fires through it, and the way to reach him is over its roof.
  kit.gun { "P2000", at = 246 }, kit.gun { "Compactxm8", at = 254 }, kit.cover { at = 264, kind = "barrier" },
  kit.ambush { at = 262, carrier, kit.phase { of = carrier, left = 0.5, foes.hook_fighter(), foes.commando() } },
  kit.barrier { at = 312, key = carrier },
  signal_box, kit.platform { at = 315, width = 6, height = 4 },
  kit.ambush { at = 304, foes.strider_robot { at = 341, health = 500 } },
  kit.ambush { at = 334, foes.kneeling_rifleman(362), foes.bazooka(371), foes.guard { from = "left" } },
  kit.gun { "Compactxm8", at = 380 }, kit.crate { at = 392, kit.grenades() },

  -- The unloading ramp: the garrison comes by the lorry-load.
  works.ore_wagon(420), kit.barrel(440),
  kit.combat_zone {
    at = 408, width = 48, kind = "AICANVASFurg3", key = tank,
    groups = {
      { kit.van { at = 450, kind = "GoFurg3" } },
      { foes.rifleman { at = { 450, 3 }, from = "doorway" }, foes.commando { at = { 452, 3 }, from = "doorway" } },
      { foes.guard { at = 430, from = "above" } },
      { foes.grenadier { at = { 451, 3 }, from = "doorway" } },
      { foes.heavy_gunner { at = 444, from = "above" }, foes.strider_robot { at = 412, from = "above" } },
      { last_off },
      { kit.phase { of = last_off, tank, foes.para_rifleman(416) } },
    },
  },
  kit.finish { at = 490, kind = "ControlLevel6" },
}
