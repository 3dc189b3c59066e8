-- Lights Out: gunners take the barrack roofs in the dark while commandos work along the ground below them.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local camp, west = outpost.camp, outpost.west

return kit.survival {
  location = 1, number = 7, theme = kit.themes.outpost.night, layout = camp.layout,
  name = { "Lights Out", "Отбой", "Luces fuera", "Licht aus", "Luzes apagadas" },
  landmarks = { { "searchlight", { 4, 8 } }, { "searchlight", { 56, 8 }, mirrored = true }, { "yard_lamp", 25.5 } },
  kit.gun { "Compactxm8", at = 18, up = 4 }, kit.gun { "Asval", at = 44, up = 4 },

  wave = "SLevel3", leader = foes.gatling_jeep { from = "left" },
  opening = { camp.east_roof { foes.roof_gunner() }, west { foes.commando() } },
  groups = {
    { camp.west_roof { foes.roof_gunner() }, camp.east_door { foes.commando(), foes.hook_fighter() } },
    { camp.east_roof { foes.roof_gunner() }, camp.west_door { foes.commando(), foes.grenadier() } },
    { kit.airdrop { at = 43, foes.commando(), foes.rifleman(), foes.hook_fighter() },
      camp.west_roof { foes.roof_gunner() }, west { foes.commando() } },
    -- Marksmen come down on to the porches.
    { foes.sniper { at = 18, up = 4, from = "above" }, camp.west_door { foes.rifleman() } },
    { foes.sniper { at = 44, up = 4, from = "above" }, camp.east_door { foes.commando() },
      west { foes.hook_fighter() } },
    { camp.east_roof { foes.roof_gunner() }, camp.east_door { foes.commando(), foes.hook_fighter() },
      after { delay = 3, camp.west_roof { foes.roof_gunner() }, foes.para_grenadier(46) } },
  },
}
