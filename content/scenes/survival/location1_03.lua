-- Both Banks: vans come out of the river mist to either end of the bridge, and a jeep after them.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes = kit.foes
local bridge, west, east = outpost.bridge, outpost.west, outpost.east

return kit.survival {
  location = 1, number = 3, theme = kit.themes.outpost.mist, layout = bridge.layout,
  name = { "Both Banks", "Два берега", "Las dos orillas", "Beide Ufer", "As duas margens" },
  kit.mist {}, kit.barrel(19), kit.barrel(49), kit.gun { "Compactxm8", at = 28 },

  wave = "SLevel12", leader = foes.jeep { at = 52, from = "right" },
  opening = { kit.van { at = 48, foes.rifleman(), foes.guard(), foes.rifleman() } },
  groups = {
    { kit.van { at = 15, from = "left", kind = "GoFurg02", foes.guard(), foes.rifleman(), foes.commando(),
      foes.grenadier() } },
    { bridge.east_tower { foes.sniper() }, east { foes.commando(), foes.grenadier(), foes.rifleman() } },
    { kit.van { at = 51, kind = "GoFurg02", foes.commando(), foes.rifleman(), foes.grenadier(), foes.heavy_gunner() },
      bridge.west_tower { foes.sniper() }, west { foes.commando(), foes.guard() } },
    { kit.van { at = 16, from = "left", foes.heavy_gunner(), foes.grenadier(), foes.commando() },
      foes.para_rifleman(42), east { foes.commando(), foes.rifleman() } },
    { bridge.west_tower { foes.sniper() }, bridge.east_tower { foes.sniper() }, foes.para_grenadier(20),
      foes.para_rifleman(44), west { foes.commando(), foes.commando() } },
  },
}
