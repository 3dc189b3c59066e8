-- Black Wedding: the guests arrive by families, the bride last of all; when she is hurt, her maids come.
local crypts = require "prefabs.survival.graveyard_crypts"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local street, rise = crypts.street, crypts.rise

local bride = foes.widow { at = 34, from = "smoke" }

return kit.survival {
  location = 2, number = 13, theme = kit.themes.graveyard.red_moon, layout = street.layout,
  name = { "Black Wedding", "Чёрная свадьба", "Boda negra", "Schwarze Hochzeit", "Casamento negro" },
  landmarks = { { "candles", 27.5 }, { "candles", 40.5, mirrored = true }, { "candles", { 12, 8 } },
    { "candles", { 56, 8 } } },
  kit.gun { "M4a1", at = 63 }, kit.gun { "P2000", at = 40 }, kit.gun { "Compactxm8", at = 20 },

  wave = "SLevel25", leader = bride,
  -- The crowd outside the church, then the families in turn.
  opening = { rise(foes.zombie, 44, 14, 48, 18), after { delay = 4, rise(foes.zombie_runner, 10, 54) } },
  groups = {
    -- Her family from the west, and his old regiment from the east.
    { street.west_vault { foes.pallbearer(), foes.gravedigger(), foes.gravedigger() },
      after { delay = 4, rise(foes.bloater, 44) } },
    { street.east_vault { foes.dead_gunner(), foes.dead_rifleman() }, rise(foes.dead_rifleman, 16, 12),
      after { delay = 6, foes.wraith(14), street.middle_vault { foes.bloater() } } },
    { rise(foes.pallbearer, 44, 20), rise(foes.gravedigger, 52),
      after { delay = 5, rise(foes.crawler, 18, 46, 22), foes.wraith(10) } },
    -- The groom.
    { rise(foes.brute, 48), after { delay = 4, rise(foes.dead_rifleman, 18, 44) } },
    { bride, rise(foes.pallbearer, 20), kit.phase { of = bride, left = 0.6, foes.wraith(14), foes.wraith(54) },
      kit.phase { of = bride, left = 0.3, rise(foes.bloater, 18, 46) } },
  },
}
