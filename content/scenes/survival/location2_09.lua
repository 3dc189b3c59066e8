-- The Drowned Bell: it calls up a brute, whose maul sends tremors along the causeway for the hero to jump.
local arenas = require "prefabs.survival.graveyard_chapel"
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"

local foes, after = kit.foes, kit.after
local marsh, west, east = arenas.marsh, ways.west, ways.east
local rifleman, crawler, skeleton = foes.dead_rifleman, foes.crawler, foes.skeleton

return kit.survival {
  location = 2, number = 9, theme = kit.themes.graveyard.night, layout = marsh.layout,
  name = { "The Drowned Bell", "Затонувший колокол", "La campana sumergida", "Die versunkene Glocke",
    "O sino submerso" },
  kit.gun { "Compactxm8", at = 24 }, kit.gun { "P2000", at = 38 },

  wave = "SLevel23", leader = foes.brute { health = 3000, at = 52, from = "grave" },
  -- The drowned crawl out of the reeds and the bloated float up, while the plot's dead fire down the causeway.
  opening = { marsh.reeds { crawler(), crawler(), crawler() },
    marsh.front_row { foes.bloater(), rifleman(), rifleman() } },
  groups = {
    { marsh.ferry_house { foes.zombie(), foes.zombie(), foes.gravedigger() },
      marsh.back_row { rifleman(), foes.dead_gunner(), foes.dead_gunner() } },
    { marsh.front_row { foes.pallbearer(), foes.dead_gunner(), rifleman() }, west { skeleton(), skeleton() } },
    { marsh.reeds { foes.bloater(), crawler(), crawler() }, east { skeleton(), skeleton() },
      marsh.back_row { foes.gravedigger(), rifleman(), foes.dead_gunner() } },
    -- The bell's brute comes up alone, and the causeway shakes before the last of the drowned follow it.
    { after { delay = 7, marsh.reeds { crawler(), foes.bloater() }, east { skeleton(), rifleman(), rifleman() } } },
  },
}
