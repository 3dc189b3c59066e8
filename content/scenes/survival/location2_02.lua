-- On All Fours: crawlers come up the mound below the line of fire, and a bloater follows them out of the tomb.
local grounds = require "prefabs.survival.graveyard_grounds"
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"
local foes, after = kit.foes, kit.after
local barrow, rise, west, east = grounds.barrow, ways.rise, ways.west, ways.east

return kit.survival {
  location = 2, number = 2, theme = kit.themes.graveyard.mist, layout = barrow.layout,
  name = { "On All Fours", "На четвереньках", "A cuatro patas", "Auf allen vieren", "De quatro patas" },
  kit.gun { "Compactxm8", at = 43 }, kit.gun { "P2000", at = 20 },

  wave = "SLevel1011", leader = foes.bloater { at = 50, from = "grave" },
  opening = { rise(foes.crawler, 44, 12), after { delay = 2, east { foes.zombie(), foes.crawler() } } },
  groups = {
    { barrow.tomb { foes.crawler(), foes.zombie_runner(), foes.crawler() }, rise(foes.crawler, 16, 48, 20),
      after { delay = 4, rise(foes.gravedigger, 46), rise(foes.zombie_runner, 18, 50), rise(foes.zombie, 24) },
      after { delay = 8, rise(foes.crawler, 20, 42, 24, 46), rise(foes.gravedigger, 14) } },
    { west { foes.zombie_runner(), foes.zombie_runner() }, east { foes.zombie_runner(), foes.crawler() },
      after { delay = 4, rise(foes.crawler, 22, 40, 26, 44, 18), barrow.tomb { foes.bloater() } } },
    { rise(foes.gravedigger, 16, 54), rise(foes.crawler, 50, 46, 22, 18), rise(foes.zombie, 44, 26) },
  },
}
