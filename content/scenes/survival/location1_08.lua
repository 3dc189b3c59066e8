-- Hot Tarmac: a motor column races up the runway from both ends, each car heavier than the last.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local airstrip, west = outpost.airstrip, outpost.west

return kit.survival {
  location = 1, number = 8, theme = kit.themes.outpost.dusk, layout = airstrip.layout,
  name = { "Hot Tarmac", "Горячий бетон", "Asfalto caliente", "Heißer Asphalt", "Asfalto quente" },
  kit.fuel_drum(17), kit.fuel_drum(66), kit.gun { "Compactxm8", at = 28 }, kit.gun { "Minigun", at = 53, up = 4 },

  wave = "SLevel14", leader = foes.carrier { crew = { foes.carrier_grenadier() } },
  opening = { foes.buggy { at = 57, from = "right" }, west { foes.commando(), foes.rifleman() },
    after { delay = 5, kit.van { at = 18, from = "left", foes.guard(), foes.rifleman(), foes.grenadier() } } },
  groups = {
    { foes.technical { at = 55, from = "right", crew = { foes.rider_rifleman() } }, west { foes.commando() } },
    { foes.chase_pickup { at = 22, from = "left" }, airstrip.door { foes.commando(), foes.grenadier() } },
    { foes.jeep { at = 56, from = "right", crew = { foes.rider_grenadier() } },
      kit.van { at = 18, from = "left", kind = "GoFurg2", foes.heavy_gunner(), foes.rifleman() } },
    { foes.patrol_car { from = "left" }, airstrip.door { foes.commando(), foes.bazooka() } },
    { airstrip.roof { foes.roof_gunner() }, after { delay = 4, foes.para_rifleman(24), foes.para_grenadier(20) },
      west { foes.commando(), foes.hook_fighter() } },
  },
}
