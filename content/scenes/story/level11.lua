-- Long dunes with a gun on every crest: the hollows are safe from the shells, so the Legion fights for the hollows.
local kit = require "prefabs.kit"
local foes, ground = kit.foes, kit.ground

local function crest_gun(x) return foes.field_gun { at = x, attack = 27 } end

local well_tower = kit.tower { at = 262, height = 6 }
local fort = kit.building { at = 472, width = 14, height = 8, blank = true }
local parapet = kit.platform { at = 460, width = 7, height = 4 }

return kit.mission {
  number = 11, theme = kit.themes.desert.noon,
  name = require("text.story").dry_country,
  ground = {
    ground.flat(30), ground.climb(20, 4), ground.flat(8), ground.hill(22, -3.5), ground.flat(16),       -- to 96
    ground.hill(28, -4.5), ground.flat(16), ground.climb(22, 4), ground.flat(14), ground.climb(34, -8), -- to 210
    ground.flat(100), ground.climb(22, 5), ground.flat(8), ground.hill(22, -4), ground.flat(14),        -- to 376
    ground.hill(22, -4), ground.flat(132),
  },
  landmarks = {
    { "burnt_lorry", 22 }, { "plane_wreck", 132 }, { "palm", 222 }, { "well", 230 }, { "palm", 236 }, { "tent", 246 },
    { "camel", 276 }, { "water_tower", 448 }, { "gate_tower", 483 },
  },

  -- One gun alone, to learn on: its shells pass over the hollow.
  crest_gun(86),
  kit.ambush { at = 66, foes.rifleman(90), foes.rifleman(94) },

  -- The second is guarded, and the hollow before it is a trap.
  crest_gun(130), kit.barrel(135),
  kit.ambush { at = 106, foes.heavy_gunner(127), foes.guard { at = 120, from = "below" },
    foes.hook_fighter { at = 94, from = "below" } },
  kit.ambush { at = 142, foes.kneeling_gunner(165), crest_gun(172), foes.grenadier(168) },
  kit.gun { "Compactxm8", at = 174 },

  -- The well, where a technical comes to see what the noise is.
  kit.ambush { at = 186, foes.heavy_gunner(214), foes.commando() },
  kit.cover { at = 234, kind = "sandbags" }, well_tower, kit.barrel(253),
  kit.combat_zone {
    at = 222, kind = "AICANVAS2", key = foes.technical { at = 254, from = "right" },
    groups = {
      { foes.sniper { on = well_tower }, foes.heavy_gunner { at = 248, from = "below" } },
      { foes.commando { at = 225, from = "below" }, foes.rifleman() },
      { kit.after { delay = 3, foes.heavy_gunner(), foes.grenadier { at = 244, from = "below" } } },
    },
  },
  kit.crate { at = 284, kit.grenades() }, kit.gun { "Akms", at = 292 },

  -- Three crests in a row, and a mortar for whoever shelters between them.
  kit.ambush { at = 304, foes.kneeling_rifleman(334), foes.commando() },
  kit.ambush { at = 338, kind = "AION4", crest_gun(366), foes.mortar_crew(372), foes.rifleman(362),
    foes.hook_fighter { from = "left" }, kit.after { delay = 2.5, foes.commando { at = 352, from = "below" } } },
  kit.ambush { at = 374, crest_gun(403), foes.heavy_gunner(399), foes.grenadier(407) },
  kit.gun { "Compactxm8", at = 420 },

  -- The border post, where the rule of the dunes is turned about: a mortar on the fort's roof drops its bombs into
  -- the hollow before the gate, so the place to be is up on the parapet, level with the guns.
  parapet, fort, kit.cover { at = 444, kind = "sandbags" }, kit.fuel_drum(455),
  kit.combat_zone {
    at = 434, kind = "AICANVAS4", key = foes.technical { at = 468, from = "right" },
    groups = {
      { foes.mortar_crew { on = fort, at = 472 }, crest_gun(463), foes.kneeling_gunner(452) },
      { foes.commando { at = 437, from = "below" }, foes.hook_fighter { at = 446, from = "below" } },
      { foes.heavy_gunner(), foes.sniper { on = parapet } },
    },
  },
}
