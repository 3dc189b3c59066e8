-- Falling Silk: three drops of paratroopers on the radio hill, with climbers to keep the eyes down in between.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local hill, west, east = outpost.hill, outpost.west, outpost.east

return kit.survival {
  location = 1, number = 4, theme = kit.themes.outpost.noon, layout = hill.layout,
  name = { "Falling Silk", "Шёлк в небе", "Lluvia de seda", "Fallende Seide", "Chuva de seda" },
  kit.gun { "Compactxm8", at = 23 },

  wave = "SLevel15", leader = foes.para_rocketeer(52),
  opening = { foes.para_rifleman(48), west { foes.commando(), foes.rifleman() },
    after { delay = 3, foes.para_rifleman(20), foes.para_rifleman(24), east { foes.commando() } } },
  groups = {
    { foes.para_rifleman(19), foes.para_rifleman(44), foes.para_grenadier(50),
      after { delay = 3, foes.para_grenadier(17), foes.para_rifleman(47),
        west { foes.hook_fighter(), foes.commando() } } },
    -- The second drop has a helicopter with it.
    { kit.airdrop { at = 47, foes.commando(), foes.rifleman(), foes.commando(), foes.grenadier() },
      foes.para_grenadier(17), foes.para_rifleman(22), west { foes.commando(), foes.grenadier() },
      after { delay = 8, foes.para_rocketeer(16), foes.para_rifleman(24), foes.para_grenadier(50),
        east { foes.hook_fighter(), foes.commando() } } },
    { foes.para_grenadier(16), foes.para_rifleman(21), foes.para_rifleman(25), foes.para_rifleman(43),
      foes.para_grenadier(48), west { foes.hook_fighter() }, east { foes.commando() } },
  },
}
