-- Open House: the vaults give up their wraiths, whose fire finds a hero who takes to the slabs.
local crypts = require "prefabs.survival.graveyard_crypts"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local street, rise = crypts.street, crypts.rise

return kit.survival {
  location = 2, number = 11, theme = kit.themes.graveyard.mist, layout = street.layout,
  name = { "Open House", "Двери настежь", "Puertas abiertas", "Offene Türen", "Portas abertas" },
  kit.gun { "Compactxm8", at = 20 }, kit.gun { "P2000", at = 63 }, kit.gun { "M4a1", at = 40 },

  wave = "SLevel26", leader = foes.wraith { at = 56, from = "smoke" },
  -- The first comes alone, to be seen for what it is; the dead below are only there to drive the hero up.
  opening = { foes.wraith(50), after { delay = 3, rise(foes.zombie, 12, 48, 16) } },
  groups = {
    { street.west_vault { foes.wraith(), foes.zombie() }, rise(foes.zombie_runner, 48, 52), foes.wraith(56) },
    { street.east_vault { foes.wraith(), foes.wraith() },
      after { delay = 3, rise(foes.crawler, 14, 18, 46), foes.wraith(12) } },
    { street.middle_vault { foes.wraith(), foes.wraith() }, rise(foes.zombie, 12, 54, 16),
      after { delay = 5, rise(foes.zombie_runner, 48, 20), foes.wraith(10) } },
    -- Every vault at once.
    { street.west_vault { foes.wraith(), foes.wraith() }, street.middle_vault { foes.wraith() },
      street.east_vault { foes.wraith(), foes.wraith() },
      after { delay = 4, rise(foes.bloater, 48), rise(foes.zombie_runner, 14, 18) } },
    { rise(foes.zombie_runner, 46, 20, 14), foes.wraith(54), foes.wraith(12),
      after { delay = 4, street.west_vault { foes.wraith(), foes.wraith() } } },
  },
}
