-- Funeral March: a procession comes through the gate, its bearers hidden behind their coffin lids.
local grounds = require "prefabs.survival.graveyard_grounds"
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"
local foes, after = kit.foes, kit.after
local gate, rise = grounds.gate, ways.rise

return kit.survival {
  location = 2, number = 5, theme = kit.themes.graveyard.mist, layout = gate.layout,
  name = { "Funeral March", "Похоронный марш", "Marcha fúnebre", "Trauermarsch", "Marcha fúnebre" },
  landmarks = { { "dead_cart", 68, mirrored = true } },
  kit.gun { "Scar", at = 47, up = 2.2 }, kit.gun { "P2000", at = 15, up = 2.2 },

  wave = "SLevel1012", leader = foes.pallbearer { at = 52, from = "grave" },
  opening = { rise(foes.pallbearer, 48), after { delay = 2, rise(foes.zombie, 14, 10, 52),
      rise(foes.pallbearer, 18) } },
  groups = {
    { rise(foes.pallbearer, 46, 18), rise(foes.gravedigger, 53),
      after { delay = 4, gate.arch { foes.zombie_runner(), foes.zombie_runner() }, rise(foes.crawler, 14, 50) } },
    { rise(foes.pallbearer, 20, 44, 16),
      after { delay = 5, rise(foes.gravedigger, 12), rise(foes.zombie_runner, 46, 50) } },
    { gate.arch { foes.pallbearer(), foes.skeleton() } },
    { rise(foes.bloater, 12) },
    { rise(foes.pallbearer, 46, 42, 20),
      after { delay = 3, rise(foes.zombie_runner, 16), rise(foes.gravedigger, 8) },
      after { delay = 7, gate.arch { foes.pallbearer(), foes.zombie_runner() } } },
  },
}
