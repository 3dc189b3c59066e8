-- Barrage: rockets walk along the trench and drive the hero up into the sights of the guns.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local trench, west, east = outpost.trench, outpost.west, outpost.east

return kit.survival {
  location = 1, number = 11, theme = kit.themes.outpost.dawn, layout = trench.layout,
  name = { "Barrage", "Артобстрел", "Bombardeo", "Trommelfeuer", "Bombardeio" },
  kit.blaze { at = 14, size = 1.3 }, kit.blaze(56), kit.gun { "Compactxm8", at = 17 }, kit.gun { "P2000", at = 47 },

  wave = "SLevel11", leader = foes.launcher_truck { at = 55, from = "right", health = 3000 },
  opening = { kit.salvo { 44, 38, 32 }, west { foes.commando(), foes.rifleman() }, east { foes.commando() } },
  groups = {
    { foes.gun_trolley { at = 52, from = "right" }, foes.para_grenadier(15), east { foes.hook_fighter() } },
    { kit.salvo { 22, 28, 34, 40 }, west { foes.commando(), foes.heavy_gunner(), foes.hook_fighter() } },
    { foes.pursuit_trolley { at = 12, from = "left" }, foes.para_rocketeer(50), foes.para_grenadier(46),
      east { foes.commando(), foes.hook_fighter() } },
    { kit.bombing_run { 40, 32, 24 }, kit.van { at = 11, from = "left", foes.guard(), foes.grenadier(),
      foes.rocketeer() }, after { delay = 3, foes.hook_fighter { at = 44, from = "below" }, foes.para_grenadier(50) } },
    { kit.salvo { 42, 35, 28, 21 }, foes.kneeling_grenadier { at = 51, from = "below" }, west { foes.bomber() } },
    -- The launcher comes up to finish it from close by.
    { foes.para_grenadier(14), west { foes.hook_fighter(), foes.commando() },
      after { delay = 4, kit.salvo { 26, 32, 38 }, foes.flamer { at = 19, from = "below" } } },
  },
}
