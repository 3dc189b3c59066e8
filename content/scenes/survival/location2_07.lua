-- Last Post: the soldiers' plot stands to, rank by rank, and fires down the causeway.
local arenas = require "prefabs.survival.graveyard_chapel"
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"

local foes, after = kit.foes, kit.after
local marsh, west, east = arenas.marsh, ways.west, ways.east
local rifleman, gunner, runner, crawler = foes.dead_rifleman, foes.dead_gunner, foes.zombie_runner, foes.crawler

return kit.survival {
  location = 2, number = 7, theme = kit.themes.graveyard.mist, layout = marsh.layout,
  name = { "Last Post", "Последний караул", "Toque de silencio", "Zapfenstreich", "Toque de silêncio" },
  kit.gun { "Compactxm8", at = 24 }, kit.gun { "P2000", at = 38 },

  wave = "SLevel1015", leader = gunner { health = 2000, at = 56, from = "grave" },
  -- A firing line: the plot's riflemen and gunners stand in their rows, and only crawlers come through the reeds.
  opening = { marsh.front_row { rifleman(), rifleman() }, marsh.back_row { rifleman() },
    after { delay = 3, marsh.reeds { crawler(), crawler() } } },
  groups = {
    { marsh.front_row { crawler(), rifleman() }, marsh.back_row { rifleman() },
      marsh.ferry_house { runner(), rifleman(), rifleman() } },
    { marsh.back_row { gunner(), rifleman() }, east { crawler(), crawler() },
      after { delay = 3, marsh.reeds { crawler(), rifleman(), foes.gravedigger() } } },
    { marsh.ferry_house { foes.pallbearer(), gunner(), rifleman() },
      marsh.front_row { runner(), rifleman(), foes.gravedigger() } },
    { marsh.front_row { crawler(), rifleman() }, marsh.back_row { gunner() },
      west { runner(), crawler(), rifleman() } },
    { marsh.front_row { foes.pallbearer(), rifleman() }, marsh.reeds { rifleman(), gunner() },
      after { delay = 4, west { crawler(), crawler() } } },
  },
}
