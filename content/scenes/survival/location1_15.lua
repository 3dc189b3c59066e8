-- Last Stand: all that they have left falls on the burning camp, and the mammoth comes for the flag.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local camp = outpost.camp

local mammoth = foes.mammoth()

return kit.survival {
  location = 1, number = 15, theme = kit.themes.outpost.burning, layout = camp.layout,
  name = { "Last Stand", "Последний рубеж", "Última defensa", "Letztes Gefecht", "Última defesa" },
  kit.blaze { at = 6, up = 8, size = 1.6 }, kit.blaze { at = 56, up = 8, size = 1.3 }, kit.blaze(35),
  kit.barrel(14.5), kit.barrel(47.5),
  kit.gun { "Compactxm8", at = 18, up = 4 }, kit.gun { "Minigun", at = 44, up = 4 }, kit.gun { "Akms", at = 39 },

  wave = "SLevel4", leader = mammoth,
  opening = { camp.west_door { foes.commando(), foes.rifleman() }, camp.east_door { foes.guard(), foes.commando() } },
  groups = {
    -- Infantry.
    { kit.van { at = 18, from = "left", kind = "GoFurg02", foes.heavy_gunner(), foes.rifleman(), foes.flamer(),
      foes.grenadier() } },
    { camp.east_door { foes.hook_fighter(), foes.bazooka(), foes.commando() } },
    -- Aircraft.
    { foes.scout_helicopter { at = 47, from = "right", up = 14 }, foes.para_grenadier(17), foes.para_rifleman(22),
      after { delay = 6, kit.bombing_run { 40, 31, 22 }, camp.west_roof { foes.roof_gunner() } } },
    { kit.airdrop { at = 42, foes.commando(), foes.heavy_gunner(), foes.hook_fighter(), foes.rocketeer() },
      camp.west_door { foes.commando() } },
    -- Armour.
    { foes.wheeled_tank { from = "left", health = 800 }, camp.east_door { foes.rifleman(), foes.grenadier() } },
    { kit.salvo { 22, 34 }, camp.east_roof { foes.roof_gunner() },
      camp.west_door { foes.flamer() } },
    { mammoth, camp.west_door { foes.rifleman(), foes.guard() }, foes.para_grenadier(46),
      kit.phase { of = mammoth, left = 0.6, camp.west_door { foes.commando(), foes.bazooka() } },
      kit.phase { of = mammoth, left = 0.3, kit.salvo { 38, 30, 22 } } },
  },
}
