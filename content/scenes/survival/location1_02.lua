-- Reveille: raiders got into the barracks in the night, and the doors open turn about.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local camp, west, east = outpost.camp, outpost.west, outpost.east

return kit.survival {
  location = 1, number = 2, theme = kit.themes.outpost.dawn, layout = camp.layout,
  name = { "Reveille", "Подъём", "Diana", "Weckruf", "Alvorada" },
  kit.barrel(14.5), kit.barrel(47.5), kit.gun { "Compactxm8", at = 18, up = 4 },

  wave = "SLevel5", leader = foes.flamer(),
  opening = { camp.east_door { foes.guard(), foes.rifleman() }, west { foes.rifleman() } },
  groups = {
    { camp.west_door { foes.guard(), foes.hook_fighter(), foes.rifleman() }, east { foes.rifleman() } },
    { camp.east_door { foes.hook_fighter(), foes.grenadier() },
      after { delay = 2, camp.west_door { foes.rifleman() } } },
    -- Both at once, and then whoever overslept.
    { camp.west_door { foes.rifleman(), foes.grenadier() }, camp.east_door { foes.rifleman() },
      after { delay = 5, camp.east_roof { foes.roof_gunner() }, camp.west_door { foes.hook_fighter() },
        east { foes.rifleman() } } },
    { camp.west_door { foes.heavy_gunner(), foes.rifleman() }, camp.east_door { foes.hook_fighter(), foes.guard() } },
  },
}
