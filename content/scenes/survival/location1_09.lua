-- Hornets: helicopters come for the radio mast under cover of the night.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local hill, west, east = outpost.hill, outpost.west, outpost.east

return kit.survival {
  location = 1, number = 9, theme = kit.themes.outpost.night, layout = hill.layout,
  name = { "Hornets", "Шершни", "Avispones", "Hornissen", "Vespas" },
  kit.gun { "Compactxm8", at = 44 }, kit.gun { "P2000", at = 24 },

  wave = "SLevel6", leader = foes.helicopter { from = "left", up = 16 },
  opening = { foes.scout_helicopter { at = 50, from = "right" }, west { foes.commando(), foes.grenadier() } },
  groups = {
    { foes.pursuit_helicopter { at = 19, from = "left" }, east { foes.commando(), foes.hook_fighter() },
      foes.para_grenadier(50) },
    { kit.airdrop { at = 22, from = "left", foes.commando(), foes.rifleman(), foes.grenadier() },
      foes.scout_helicopter { at = 49, from = "right" } },
    { foes.para_rocketeer(51), foes.para_rifleman(45), east { foes.hook_fighter(), foes.commando() },
      west { foes.commando() } },
    -- A pair, one on each side of the mast.
    { foes.scout_helicopter { at = 51, from = "right" }, foes.pursuit_helicopter { at = 18, from = "left" },
      after { delay = 2, foes.para_grenadier(21), west { foes.hook_fighter() } } },
    { kit.airdrop { at = 46, foes.commando(), foes.heavy_gunner(), foes.flamer(), foes.commando() },
      foes.para_rocketeer(17), west { foes.commando() } },
    { foes.scout_helicopter { at = 50, from = "right" }, east { foes.commando(), foes.grenadier() },
      west { foes.commando() }, after { delay = 4, foes.para_rifleman(44), foes.para_grenadier(49) } },
  },
}
