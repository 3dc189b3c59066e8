-- Flashpoint: the depot is alight and its mains spit fire, so the fight moves up on to the gantries.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local depot = outpost.depot

return kit.survival {
  location = 1, number = 14, theme = kit.themes.outpost.night, layout = depot.layout,
  name = { "Flashpoint", "Точка вспышки", "Punto de ignición", "Flammpunkt", "Ponto de fulgor" },
  kit.blaze { at = 15, up = 11, size = 1.8 }, kit.blaze { at = 49, up = 11, size = 1.4 },
  kit.fire { at = 20, width = 3 }, kit.fire { at = 44, width = 3 },
  kit.gun { "Compactxm8", at = 19, up = 8 }, kit.gun { "P2000", at = 45, up = 8 }, kit.gun { "Compactxm8", at = 39 },

  wave = "SLevel10", leader = foes.flak_tank { crew = { foes.tank_gunner() } },
  opening = { depot.west_door { foes.commando(), foes.flamer() }, depot.east_door { foes.commando(), foes.rifleman() },
    depot.east_gantry { foes.roof_gunner() } },
  groups = {
    { depot.west_gantry { foes.roof_gunner() },
      after { delay = 3, depot.west_door { foes.heavy_gunner() } } },
    { kit.airdrop { at = 41, foes.flamer(), foes.rifleman() },
      depot.west_door { foes.rocketeer(), foes.commando() } },
    { foes.pursuit_helicopter { at = 13, from = "left", up = 14 }, depot.east_gantry { foes.roof_gunner() } },
    { kit.salvo { 24, 32, 40 }, depot.west_door { foes.rifleman() }, foes.para_grenadier(47) },
    { depot.east_door { foes.heavy_gunner(), foes.rocketeer() } },
    { depot.west_gantry { foes.roof_gunner() }, depot.west_door { foes.bomber(), foes.commando() } },
    { foes.scout_helicopter { at = 48, from = "right", up = 14 }, foes.para_grenadier(14) },
    { depot.west_door { foes.flamer(), foes.commando() }, after { delay = 5, kit.salvo { 38, 30, 22 } } },
  },
}
