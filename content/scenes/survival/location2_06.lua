-- The Sexton's Round: gravediggers lob lanterns from behind the dead whom they dig up.
local arenas = require "prefabs.survival.graveyard_chapel"
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"

local foes, after = kit.foes, kit.after
local yard, west, east = arenas.yard, ways.west, ways.east
local digger, zombie, runner, skeleton = foes.gravedigger, foes.zombie, foes.zombie_runner, foes.skeleton
local bloater, rifleman = foes.bloater, foes.dead_rifleman

return kit.survival {
  location = 2, number = 6, theme = kit.themes.graveyard.night, layout = yard.layout,
  name = { "The Sexton's Round", "Обход могильщика", "La ronda del sepulturero", "Totengräbers Runde",
    "A ronda do coveiro" },
  kit.gun { "Compactxm8", at = 27 }, kit.gun { "P2000", at = 39 },

  wave = "SLevel1014", leader = digger { health = 3000, at = 55, from = "grave" },
  opening = { yard.east_graves { zombie(), digger() }, yard.west_graves { zombie(), digger() } },
  groups = {
    { yard.vault { runner(), bloater(), digger() }, east { runner(), runner(), digger() } },
    { yard.east_graves { foes.pallbearer(), digger(), digger() }, west { skeleton(), runner() },
      after { delay = 4, yard.west_graves { foes.crawler(), runner(), digger() }, east { skeleton() } } },
    { yard.vault { skeleton(), foes.pallbearer(), digger() }, yard.east_graves { zombie(), rifleman(), digger() },
      after { delay = 5, east { runner(), skeleton(), digger() }, west { runner(), rifleman() } } },
    { yard.west_graves { foes.pallbearer(), rifleman(), digger() },
      east { runner(), skeleton(), rifleman(), digger() } },
    { yard.east_graves { foes.pallbearer(), rifleman(), rifleman() }, yard.vault { skeleton(), digger() },
      after { delay = 4, west { runner(), runner() }, east { skeleton() } } },
  },
}
