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
  opening = { marsh.reeds { crawler(), crawler(), rifleman() }, marsh.front_row { foes.bloater(), rifleman() } },
  groups = {
    { marsh.ferry_house { skeleton(), skeleton(), foes.gravedigger() }, marsh.back_row { rifleman(), rifleman() } },
    { marsh.front_row { foes.pallbearer(), foes.dead_gunner(), rifleman() }, west { skeleton(), rifleman() } },
    { marsh.reeds { foes.bloater(), rifleman(), rifleman() }, east { skeleton(), skeleton() },
      marsh.back_row { foes.gravedigger(), foes.dead_gunner() } },
    { marsh.ferry_house { crawler(), foes.gravedigger(), foes.dead_gunner() }, marsh.back_row { rifleman() },
      after { delay = 5, marsh.reeds { skeleton(), rifleman() }, east { skeleton(), skeleton(), rifleman() } } },
  },
}
