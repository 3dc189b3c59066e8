-- Death Knell: brutes pound the chapel yard from either end, and lanterns flush the hero off the slabs.
local arenas = require "prefabs.survival.graveyard_chapel"
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"

local foes, after = kit.foes, kit.after
local yard, west, east = arenas.yard, ways.west, ways.east
local brute, digger, rifleman, runner = foes.brute, foes.gravedigger, foes.dead_rifleman, foes.zombie_runner

return kit.survival {
  location = 2, number = 10, theme = kit.themes.graveyard.red_moon, layout = yard.layout,
  name = { "Death Knell", "Погребальный звон", "Toque de difuntos", "Totengeläut", "Dobre de finados" },
  landmarks = { { "candles", 29 }, { "candles", 37 }, { "coffins", 55.5 } },
  kit.gun { "Compactxm8", at = 27 }, kit.gun { "P2000", at = 39 }, kit.gun { "Minigun", at = 46, up = 4 },

  wave = "SLevel17", leader = brute { health = 3000, at = 53, from = "grave" },
  opening = { yard.east_graves { runner(), rifleman() }, yard.vault { foes.pallbearer(), digger() },
    after { delay = 5, east { foes.skeleton(), runner() } } },
  groups = {
    { yard.west_graves { brute() }, yard.east_graves { digger(), rifleman() },
      after { delay = 5, east { runner(), runner() } } },
    { yard.vault { foes.skeleton(), foes.dead_gunner(), rifleman() },
      yard.east_graves { foes.bloater(), rifleman(), rifleman() },
      after { delay = 5, west { runner(), digger() } } },
    { yard.east_graves { brute() }, yard.vault { digger(), foes.dead_gunner() },
      after { delay = 6, yard.west_graves { foes.crawler(), rifleman() }, east { foes.skeleton(), digger() } } },
    { yard.vault { runner(), digger(), rifleman() }, yard.east_graves { foes.pallbearer(), digger() },
      after { delay = 3, yard.west_graves { brute() }, east { foes.dead_gunner() } } },
  },
}
