-- Bone Rattle: skeletons pour into the plague pit from both rims, three waves almost as one.
local grounds = require "prefabs.survival.graveyard_grounds"
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"
local foes, after = kit.foes, kit.after
local pit, rise, west, east = grounds.pit, ways.rise, ways.west, ways.east

return kit.survival {
  location = 2, number = 3, theme = kit.themes.graveyard.red_moon, layout = pit.layout,
  name = { "Bone Rattle", "Стук костей", "Crujir de huesos", "Knochenklappern", "Ranger de ossos" },
  kit.barrel(16), kit.barrel(54), kit.gun { "Compactxm8", at = 24 }, kit.gun { "Benelly", at = 47 },

  wave = "SLevel1013", leader = foes.pallbearer { at = 52, from = "grave" },
  opening = { east { foes.skeleton() }, rise(foes.zombie, 24) },
  groups = {
    { west { foes.skeleton(), foes.skeleton() }, rise(foes.gravedigger, 53) },
    { east { foes.skeleton(), foes.zombie_runner() }, rise(foes.crawler, 26, 44) },
    { rise(foes.skeleton, 20, 50), rise(foes.gravedigger, 14),
      after { delay = 5, west { foes.skeleton() }, east { foes.skeleton(), foes.skeleton() } } },
    { rise(foes.zombie, 22, 48, 26), after { delay = 3, rise(foes.skeleton, 22, 48, 26, 44) } },
    { west { foes.skeleton(), foes.skeleton(), foes.bloater() }, rise(foes.gravedigger, 56), rise(foes.skeleton, 46) },
  },
}
