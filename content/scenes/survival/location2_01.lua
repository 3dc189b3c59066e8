-- Restless Ground: the graves open one by one, then row by row, and the sexton comes to see why.
local grounds = require "prefabs.survival.graveyard_grounds"
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"
local foes, after = kit.foes, kit.after
local gate, rise, west, east = grounds.gate, ways.rise, ways.west, ways.east

return kit.survival {
  location = 2, number = 1, theme = kit.themes.graveyard.night, layout = gate.layout,
  name = { "Restless Ground", "Неспокойная земля", "Tierra inquieta", "Unruhige Erde", "Terra inquieta" },
  kit.gun { "Remington", at = 15, up = 2.2 }, kit.gun { "Compactxm8", at = 47, up = 2.2 },

  wave = "SLevel21", leader = foes.gravedigger { at = 54, from = "grave" },
  opening = { rise(foes.zombie, 44, 12, 50), after { delay = 3, rise(foes.zombie, 18, 40, 8, 54) } },
  groups = {
    { rise(foes.zombie, 38, 44, 50, 20, 14), east { foes.zombie_runner() }, west { foes.zombie_runner() },
      after { delay = 5, rise(foes.zombie, 22, 42, 16, 48), gate.arch { foes.zombie_runner() } } },
    { rise(foes.zombie_runner, 10, 54, 16, 48), after { delay = 2, rise(foes.zombie, 24, 40, 20, 44) } },
    { rise(foes.gravedigger, 10), rise(foes.zombie, 22, 26, 38, 42),
      after { delay = 3, rise(foes.zombie_runner, 46, 18, 50), west { foes.zombie_runner(), foes.zombie_runner() } } },
    { rise(foes.zombie, 46, 42, 38, 24, 20), gate.arch { foes.zombie_runner(), foes.zombie_runner() },
      rise(foes.gravedigger, 12) },
  },
}
