-- Open Sky: bombers and a jet work the runway over, and then a gunship comes to hold it.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local airstrip, west = outpost.airstrip, outpost.west

return kit.survival {
  location = 1, number = 13, theme = kit.themes.outpost.airstrip, layout = airstrip.layout,
  name = { "Open Sky", "Открытое небо", "Cielo abierto", "Freier Himmel", "Céu aberto" },
  kit.gun { "Compactxm8", at = 28 }, kit.gun { "P2000", at = 20 }, kit.gun { "Minigun", at = 53, up = 4 },

  wave = "SLevel8", leader = foes.gunship(),
  opening = { kit.bombing_run { 50, 40, 30 }, airstrip.door { foes.commando(), foes.rifleman() },
    west { foes.commando(), foes.commando() } },
  groups = {
    { kit.journey { foes.bomber_plane(), from = 100, to = -30, speed = 16 }, foes.para_rifleman(22),
      foes.para_grenadier(55), foes.para_rifleman(50),
      after { delay = 5, foes.para_rocketeer(18), airstrip.door { foes.commando() } } },
    { kit.airdrop { at = 24, from = "left", foes.rifleman(), foes.grenadier() },
      foes.missile_helicopter { health = 1500 } },
    { kit.air_raid {}, airstrip.door { foes.commando(), foes.hook_fighter() }, west { foes.commando() } },
    { kit.bombing_run { 48, 38, 28 }, foes.para_rifleman(24), foes.para_grenadier(20) },
    { foes.pursuit_helicopter { at = 22, from = "left" }, airstrip.roof { foes.roof_gunner() } },
    { kit.journey { foes.bomber_plane(), from = 100, to = -30, speed = 16 },
      airstrip.door { foes.heavy_gunner(), foes.commando() } },
    { foes.para_rocketeer(57), foes.para_rifleman(50), west { foes.commando(), foes.hook_fighter() } },
    { kit.airdrop { at = 24, from = "left", foes.commando(), foes.rifleman(), foes.commando(), foes.grenadier() },
      airstrip.door { foes.rifleman(), foes.heavy_gunner() }, foes.para_grenadier(52),
      after { delay = 6, kit.bombing_run { 46, 36, 26 }, airstrip.door { foes.commando() } } },
  },
}
