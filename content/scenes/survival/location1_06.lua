-- No Smoking: flamers and men with dynamite run for the fuel, and the barrels serve whoever is quicker.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local depot, west = outpost.depot, outpost.west

return kit.survival {
  location = 1, number = 6, theme = kit.themes.outpost.noon, layout = depot.layout,
  name = { "No Smoking", "Не курить", "Prohibido fumar", "Rauchen verboten", "Proibido fumar" },
  kit.barrel(19), kit.barrel(45), kit.gun { "Compactxm8", at = 19, up = 8 }, kit.gun { "P2000", at = 41, up = 4 },

  wave = "SLevel2", leader = foes.gas_pickup { at = 50, from = "right" },
  groups = {
    { depot.west_door { foes.flamer(), foes.guard() }, depot.east_door { foes.rifleman() } },
    { depot.west_door { foes.bomber(), foes.rifleman() }, depot.east_gantry { foes.roof_gunner() },
      after { delay = 3, depot.east_door { foes.grenadier(), foes.rifleman() } } },
    { kit.van { at = 13, from = "left", foes.flamer(), foes.rifleman() }, foes.para_grenadier(46) },
    { depot.east_door { foes.commando(), foes.grenadier() }, depot.west_door { foes.bomber() },
      depot.west_gantry { foes.roof_gunner() } },
    { depot.east_door { foes.flamer(), foes.rifleman() }, west { foes.flamer() } },
    { depot.west_door { foes.bomber(), foes.flamer() },
      depot.east_gantry { foes.roof_gunner() }, after { delay = 3, foes.para_rifleman(22) } },
  },
}
