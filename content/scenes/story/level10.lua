-- The Legion burns the town as it leaves, and its rearguard waits behind the only gate: two tanks, Hammer and Anvil.
local kit = require "prefabs.kit"
local marren = require "prefabs.marren"
local departure = require "prefabs.story.departure"
local foes, ground = kit.foes, kit.ground

local rearguard = { "The rearguard", "Арьергард", "La retaguardia", "Die Nachhut", "A retaguarda" }
local hammer_name = { "Hammer", "Молот", "Martillo", "Hammer", "Martelo" }
local anvil_name = { "...and Anvil", "...и Наковальня", "...y Yunque", "...und Amboss", "...e Bigorna" }

local warehouse = kit.building { at = 118, width = 18, height = 11, blank = true, wall = "timbered_wall" }
local ruin = kit.building { at = 214, width = 20, height = 7, solid = true }
local gatekeeper = foes.heavy_gunner()
local hammer = foes.tank { at = 408, crew = { foes.tank_gunner() } }
local anvil = foes.tank { at = 380, from = "left", speed = 7, crew = { foes.tank_grenadier() } }
local stage = kit.platform { at = 390, width = 7 }
local gate_tower = kit.tower { at = 428, height = 9 }

return kit.mission {
  number = 10, theme = kit.themes.old_town.burning, music = "music/boss",
  name = { "The Town Gate", "Городские ворота", "La puerta de la ciudad", "Das Stadttor", "O portão da cidade" },
  ground = { ground.flat(150), ground.hill(24, -2), ground.flat(92), ground.bridge(24), ground.flat(180) },
  landmarks = {
    { "inn", 18 }, { "market_hall", 246 }, { "town_wall", 355 }, { "town_wall", 367 }, { "town_wall", 379 },
    { "town_wall", 391 }, { "town_gate", 408 }, { "town_wall", 425 }, { "town_wall", 437 },
  },

  -- The avenue comes down round the hero's ears.
  kit.blaze { at = 15, up = 10, size = 1.4 }, kit.blaze(30),
  kit.set_off { at = 22, kit.toppling { "burnt_tree", at = 42, to = "left" }, kit.toppling { "street_lamp", at = 49 },
    kit.toppling { "statue", at = 60, to = "left" } },
  kit.ambush { at = 34, foes.commando(), foes.rifleman(), foes.grenadier() },
  kit.fire { at = 78, width = 3.5 },
  warehouse, kit.blaze { on = warehouse, at = 123, size = 1.6 }, kit.barrel(110),
  kit.door { at = 118, foes.commando() },
  kit.ambush { at = 92, foes.roof_gunner { on = warehouse, at = 113 }, foes.hook_fighter { from = "left" },
    foes.bazooka() },

  -- The tanks find the range from behind the wall.
  kit.gun { "Scar", at = 134 }, kit.salvo { 154, 163, 172, when = 140 },
  kit.paratroopers { at = 166, foes.para_rifleman(184), foes.para_grenadier(190) },
  kit.crates { at = 200.5, stack = { 1, 2 } }, ruin, kit.blaze { on = ruin, at = 221 },
  foes.kneeling_gunner { on = ruin, at = 218 }, kit.crates { at = 226.6, stack = { 2, 1 } },
  kit.blaze { at = 240, up = 10, size = 1.6 }, kit.blaze { at = 254, up = 9, size = 1.2 },
  kit.van { at = 258, when = 230, kind = "GoFurg10", foes.commando(), foes.hook_fighter(), foes.bazooka() },
  kit.salvo { 274, 282, 290, when = 262 },
  kit.demolition { at = 312, when = 272, "statue", "rubble" },
  kit.ambush { at = 292, foes.commando(), foes.guard(), foes.commando { from = "left" } },

  -- A breath before the gate, and all that the company could scrape together.
  kit.blaze { at = 368, up = 8, size = 1.3 }, kit.blaze { at = 391, up = 8 }, kit.blaze(328),
  kit.crate { at = 338, kit.grenades() }, kit.gun { "Compactxm8", at = 352 },

  -- The gate. Shells fly low, so the one stage is safe from them, but not from the man on the gate tower nor from
  -- the salvos that the tanks call down on it to drive him off.
  stage, gate_tower, kit.gun { "Compactxm8", on = stage }, kit.gun { "P2000", at = 400 },
  kit.combat_zone {
    at = 372, kind = "AICANVAS00", key = anvil,
    groups = {
      { foes.commando(), foes.rifleman() },
      { foes.grenadier { at = 404, from = "above" }, foes.bazooka() },
      { gatekeeper, kit.phase { of = gatekeeper, kit.after { delay = 1.5,
        marren.breach(408), kit.announce { heading = rearguard, caption = hammer_name }, hammer,
        kit.phase { of = hammer, left = 0.8, foes.commando { from = "left" }, foes.para_rifleman(392),
          foes.roof_gunner { on = gate_tower } },
        -- The salvo drives the hero away from the side that the second tank comes in on, while the first still
        -- lives: he is caught between the two.
        kit.phase { of = hammer, left = 0.5, kit.salvo { 375, 381, 387 }, kit.after { delay = 2.5,
          kit.announce { heading = rearguard, caption = anvil_name }, anvil,
          kit.phase { of = anvil, left = 0.7, foes.commando(), foes.para_grenadier(400),
            foes.grenadier { at = 384, from = "above" }, kit.after { delay = 2, kit.salvo { 398, 386, 394 } } },
          kit.phase { of = anvil, left = 0.35, kit.salvo { 410, 402, 394 }, foes.hook_fighter() },
        } },
      } } },
    },
  },
  departure { at = 452 },
}
