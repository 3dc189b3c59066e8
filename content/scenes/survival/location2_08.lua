-- Quarantine: the Legion's clean-up crew burns its way in at the lych gate, and drives the dead out of the vault.
local arenas = require "prefabs.survival.graveyard_chapel"
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"

local foes, after = kit.foes, kit.after
local yard, west, east = arenas.yard, ways.west, ways.east
local flamer, zombie, runner = foes.flamer, foes.zombie, foes.zombie_runner

return kit.survival {
  location = 2, number = 8, theme = kit.themes.graveyard.storm, layout = yard.layout,
  name = { "Quarantine", "Карантин", "Cuarentena", "Quarantäne", "Quarentena" },
  landmarks = { { "tape", 26 }, { "tape", 40 }, { "dead_cart", 56 } },
  kit.blaze { at = 56, size = 2 }, kit.barrel(12), kit.barrel(53),
  kit.gun { "Compactxm8", at = 27 }, kit.gun { "P2000", at = 39 },

  wave = "SLevel20", leader = foes.gas_pickup { at = 54, from = "right" },
  opening = { east { flamer(), foes.rifleman(), foes.rifleman() }, yard.west_graves { zombie(), zombie(), runner() } },
  groups = {
    { kit.van { at = 55, flamer(), foes.rifleman(), foes.grenadier() },
      yard.vault { runner(), zombie(), foes.dead_rifleman() },
      after { delay = 5, west { runner(), runner(), foes.dead_rifleman() } } },
    { yard.vault { foes.skeleton(), zombie(), foes.dead_gunner() },
      after { delay = 4, east { flamer(), foes.commando() } } },
    { foes.para_rifleman(48), foes.para_grenadier(56), yard.west_graves { foes.crawler(), runner() } },
    { east { foes.commando(), foes.grenadier() }, yard.vault { foes.pallbearer(), foes.dead_gunner() } },
    { yard.west_graves { runner(), zombie(), zombie() },
      east { flamer(), foes.rifleman() } },
    { yard.vault { foes.bloater(), runner(), foes.dead_gunner() },
      after { delay = 3, east { flamer(), foes.commando() }, west { foes.skeleton() } } },
  },
}
