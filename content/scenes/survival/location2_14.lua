-- Last Muster: thunder wakes the regiment buried under the street, and it falls in rank by rank.
local crypts = require "prefabs.survival.graveyard_crypts"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local street, rise = crypts.street, crypts.rise

local sergeant = foes.brute { at = 50, from = "grave", health = 3000 }

return kit.survival {
  location = 2, number = 14, theme = kit.themes.graveyard.storm, layout = street.layout,
  name = { "Last Muster", "Последний смотр", "Última revista", "Letzter Appell", "Última chamada" },
  landmarks = { { "open_grave", 23 }, { "open_grave", 45, mirrored = true } }, kit.barrel(7), kit.barrel(61),
  kit.gun { "Scar", at = 65 }, kit.gun { "P2000", at = 3 }, kit.gun { "Compactxm8", at = 38 },
  kit.gun { "Minigun", at = 17 },

  wave = "SLevel16", leader = sergeant,
  opening = { rise(foes.dead_rifleman, 46, 50, 12), after { delay = 5, rise(foes.dead_rifleman, 16, 52) } },
  groups = {
    -- The ranks, the guns, the bayonets, the wounded, and the colour party.
    { rise(foes.dead_rifleman, 14, 48, 52), after { delay = 4, rise(foes.dead_gunner, 10, 54, 46) } },
    { rise(foes.dead_gunner, 50, 14), after { delay = 5, rise(foes.dead_rifleman, 18, 46, 12) },
      after { delay = 9, street.east_vault { foes.gravedigger(), foes.gravedigger() } } },
    { rise(foes.skeleton, 12, 54, 16, 50), after { delay = 4, rise(foes.skeleton, 48, 18), rise(foes.dead_gunner, 52) },
      after { delay = 8, rise(foes.crawler, 20, 46, 50) } },
    { rise(foes.dead_gunner, 20, 46), street.middle_vault { foes.pallbearer(), foes.pallbearer() },
      after { delay = 6, rise(foes.dead_rifleman, 50, 14), rise(foes.skeleton, 54, 12) } },
    { sergeant, rise(foes.dead_rifleman, 14, 54),
      kit.phase { of = sergeant, left = 0.7, rise(foes.dead_gunner, 18, 54), rise(foes.skeleton, 12, 50) },
      kit.phase { of = sergeant, left = 0.4, rise(foes.dead_rifleman, 16, 52), rise(foes.dead_gunner, 46, 20) } },
  },
}
