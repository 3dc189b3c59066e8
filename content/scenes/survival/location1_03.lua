-- Both Banks: vans come out of the river mist to either end of the bridge, and a jeep after them.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes = kit.foes
local bridge, west, east = outpost.bridge, outpost.west, outpost.east

return kit.survival {
  location = 1, number = 3, theme = kit.themes.outpost.mist, layout = bridge.layout,
  name = { "Both Banks", "Два берега", "Las dos orillas", "Beide Ufer", "As duas margens" },
  kit.mist {}, kit.barrel(19), kit.barrel(49), kit.gun { "Compactxm8", at = 44 },

  wave = "SLevel12", leader = foes.jeep { at = 52, from = "right" },
  opening = { kit.van { at = 52, foes.rifleman(), foes.guard() }, foes.para_rifleman(16) },
  groups = {
    { kit.van { at = 13, from = "left", kind = "GoFurg6", foes.rifleman(), foes.guard(), foes.grenadier() } },
    { bridge.east_tower { foes.sniper() }, east { foes.grenadier(), foes.rifleman() } },
    { kit.van { at = 52, foes.rifleman(), foes.grenadier(), foes.heavy_gunner() },
      bridge.west_tower { foes.sniper() } },
    { kit.van { at = 13, from = "left", foes.rifleman(), foes.grenadier(), foes.commando() },
      foes.para_rifleman(42), east { foes.rifleman() } },
    { bridge.east_tower { foes.sniper() }, foes.para_grenadier(20), west { foes.commando() } },
  },
}
