-- The Bone King: his whole court is presented in order of rank, and then he rises before the throne himself.
local crypts = require "prefabs.survival.graveyard_crypts"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local hall, rise = crypts.hall, crypts.rise

local king = foes.bone_king { at = 35, from = "grave" }

return kit.survival {
  location = 2, number = 15, theme = kit.themes.graveyard.crypt, layout = hall.layout,
  name = { "The Bone King", "Костяной король", "El rey de los huesos", "Der Knochenkönig", "O rei dos ossos" },
  music = "music/boss",
  landmarks = { { "candles", 29.5 }, { "candles", 40.5, mirrored = true } },
  kit.gun { "Minigun", at = 59 }, kit.gun { "Ak74", at = 3 }, kit.gun { "P2000", at = 46 },
  kit.gun { "Compactxm8", at = 14 },

  wave = "SLevel19", leader = king,
  opening = { rise(foes.zombie, 40, 12, 44, 16), hall.east_vault { foes.crawler(), foes.crawler() } },
  groups = {
    { rise(foes.zombie_runner, 48, 14, 52), hall.west_vault { foes.gravedigger() } },
    { rise(foes.skeleton, 18, 52, 14), rise(foes.bloater, 44) },
    { rise(foes.pallbearer, 24, 46), rise(foes.dead_rifleman, 16, 54),
      after { delay = 6, rise(foes.dead_gunner, 50, 14), hall.west_vault { foes.skeleton(), foes.skeleton() } } },
    { foes.wraith(18), hall.east_vault { foes.wraith() },
      after { delay = 5, rise(foes.gravedigger, 50), rise(foes.crawler, 22, 46, 18) } },
    -- His champion, and his queen.
    { rise(foes.brute, 50), after { delay = 5, rise(foes.skeleton, 18, 46, 22), rise(foes.dead_rifleman, 14) } },
    { foes.widow { at = 18, health = 1800 }, rise(foes.dead_rifleman, 54),
      after { delay = 6, rise(foes.zombie_runner, 48, 22, 52) } },
    { king, kit.phase { of = king, left = 0.75, rise(foes.pallbearer, 22, 48), rise(foes.dead_gunner, 14, 54) },
      kit.phase { of = king, left = 0.5, foes.wraith(16), foes.wraith(54) },
      kit.phase { of = king, left = 0.25, rise(foes.skeleton, 18, 52, 22, 48) } },
  },
}
