-- Grave Robbers: the Legion's sappers trip the alarm in the king's hall, and its keepers get up.
local crypts = require "prefabs.survival.graveyard_crypts"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local hall, rise, west, east = crypts.hall, crypts.rise, crypts.west, crypts.east

local keeper = foes.brute { at = 48, from = "grave", health = 3000 }

return kit.survival {
  location = 2, number = 12, theme = kit.themes.graveyard.crypt, layout = hall.layout,
  name = { "Grave Robbers", "Расхитители могил", "Ladrones de tumbas", "Grabräuber", "Ladrões de túmulos" },
  landmarks = { { "tape", 35 }, { "coffins", 57 } }, kit.barrel(11), kit.barrel(59),
  kit.gun { "Compactxm8", at = 16 }, kit.gun { "Scar", at = 65 }, kit.gun { "P2000", at = 42 },

  wave = "SLevel18", leader = keeper,
  opening = { east { foes.commando(), foes.flamer(), foes.grenadier() },
    west { foes.hook_fighter(), foes.commando() } },
  groups = {
    { west { foes.commando() }, rise(foes.skeleton, 48, 52),
      after { delay = 4, rise(foes.dead_gunner, 44, 12) } },
    { hall.east_vault { foes.skeleton(), foes.wraith() }, rise(foes.pallbearer, 16), foes.wraith(12),
      after { delay = 8, rise(foes.brute, 14), rise(foes.crawler, 46, 50) } },
    { keeper, rise(foes.gravedigger, 14), rise(foes.dead_gunner, 54), foes.wraith(20),
      kit.phase { of = keeper, left = 0.65, rise(foes.skeleton, 16, 52, 20), foes.wraith(12) },
      kit.phase { of = keeper, left = 0.3, rise(foes.dead_rifleman, 18, 54), rise(foes.zombie_runner, 22, 48) } },
  },
}
