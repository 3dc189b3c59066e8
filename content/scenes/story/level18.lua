-- Rope bridges over the gorge at night, with no cover on them and a helicopter hunting; at the last it stays to fight.
local kit = require "prefabs.kit"
local sets = require "prefabs.desert_sets"
local foes, ground = kit.foes, kit.ground

local first = sets.rope_bridge { at = 52, width = 24 }
local second = sets.rope_bridge { at = 122, width = 32 }
local long_span = sets.rope_bridge { at = 252, width = 40 }
local near_half, far_half = sets.rope_bridge { at = 342, width = 20 }, sets.rope_bridge { at = 382, width = 24 }
local lookout = kit.tower { at = 150, height = 6 }
local eyrie = kit.tower { at = 280, height = 6 }
local sergeant, hunter = foes.heavy_gunner(), foes.helicopter()

--- The hunter flies along the gorge, towards the hero or after him. He cannot hope to bring it down in one pass.
local function pass(when, from, to, y)
  return kit.journey { foes.helicopter(), when = when, from = { from, y }, to = { to, y }, speed = 18 }
end

return kit.mission {
  number = 18, theme = kit.themes.desert.gorge,
  name = { "Rope Bridges", "Подвесные мосты", "Puentes colgantes", "Hängebrücken", "Pontes de corda" },
  ground = {
    ground.flat(40), ground.gorge(24), ground.flat(20), ground.step_up(3), ground.flat(22), ground.gorge(32), -- to 138
    ground.flat(20), ground.step_up(3), ground.flat(74), ground.gorge(40), ground.flat(24),                 -- to 296
    ground.step_up(3), ground.flat(36), ground.gorge(20), ground.flat(6), ground.gorge(6), ground.flat(6),  -- to 370
    ground.gorge(24), ground.flat(110),
  },
  landmarks = { { "tent", 22 }, { "columns", 96 }, { "radar", 222 }, { "tent", 318 }, { "windsock", 428 },
    { "radar", 462 } },
  first, second, long_span, near_half, far_half, lookout, eyrie,

  -- The first bridge has only its sentries, until the hunter comes by.
  kit.ambush { at = 36, foes.guard { on = first, at = 60 }, foes.kneeling_rifleman(68) },
  pass(50, 110, -30, 14),
  kit.ambush { at = 76, foes.heavy_gunner(96), foes.grenadier(100) },

  -- On the second, troops come down a rope in front, and parachutes behind.
  kit.ambush { at = 124, foes.sniper { on = lookout }, foes.kneeling_gunner(145), foes.para_rifleman(104) },
  kit.airdrop { at = 141, when = 104, speed = 24, foes.commando(), foes.rifleman(), foes.guard(), foes.grenadier() },
  kit.gun { "Compactxm8", at = 164 },

  -- A table of rock, wide enough for them to land on.
  kit.platform { at = 198, width = 8, height = 4 }, kit.barrel(208),
  kit.combat_zone {
    at = 176, width = 44, kind = "AICANVAS3", key = sergeant,
    groups = {
      { kit.airdrop { at = 204, foes.heavy_gunner(), foes.commando(), foes.hook_fighter(), sergeant } },
      { foes.scout_helicopter { at = 212, from = "right", up = 10 }, foes.para_grenadier(184),
        kit.after { delay = 4, foes.para_rifleman(182), foes.commando { at = 179, from = "above" } } },
    },
  },
  kit.gun { "M4a1", at = 226 },

  -- The long span: a gun at its end, and the hunter from behind, then back along it at the hero.
  kit.ambush { at = 240, foes.commando { on = long_span, at = 262 }, foes.heavy_gunner { on = long_span, at = 259 },
    foes.hook_fighter { on = long_span, at = 268 } },
  pass(246, 206, 380, 19),
  pass(268, 330, 200, 17),
  kit.ambush { at = 254, foes.field_gun { at = 282, attack = 27 }, foes.sniper { on = eyrie } },
  kit.crate { at = 290, kit.grenades() },
  kit.ambush { at = 300, foes.kneeling_gunner(320), foes.rocketeer(324), foes.commando { at = 288, from = "above" } },

  -- The last bridge has lost its middle.
  kit.sign { at = 355, kind = "pit" },
  kit.ambush { at = 342, foes.kneeling_gunner(366), foes.para_rifleman(328) },
  kit.paratroopers { at = 372, foes.para_rifleman(398), foes.para_rifleman(402), foes.para_grenadier(406) },
  kit.gun { "Compactxm8", at = 408 },

  -- The landing ground. The hunter comes down to hold it, hovering over the gap between the two decks: up on a
  -- deck the hero is level with its gun, and the sandbags are the only shelter from its troops.
  kit.platform { at = 438, width = 8, height = 4 }, kit.platform { at = 452, width = 8, height = 4 },
  kit.cover { at = 429, kind = "sandbags" }, kit.stop_marker(445),
  kit.combat_zone {
    at = 422, kind = "AICANVAS4", key = hunter,
    groups = {
      { kit.airdrop { at = 458, foes.commando(), foes.heavy_gunner(), foes.guard(), foes.rocketeer() } },
      { foes.para_rifleman(428) },
      { hunter,
        kit.phase { of = hunter, left = 0.9, foes.heavy_gunner { at = 425, from = "above" } },
        kit.phase { of = hunter, left = 0.5, foes.para_rifleman(458) } },
    },
  },
}
