-- Battering Ram: whole lorry-loads are thrown at the gate, to clear the road for the first tank.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local gate, west = outpost.gate, outpost.west

return kit.survival {
  location = 1, number = 10, theme = kit.themes.outpost.evening, layout = gate.layout,
  name = { "Battering Ram", "Таран", "Ariete", "Rammbock", "Aríete" },
  kit.barrel(18), kit.barrel(46), kit.gun { "Compactxm8", at = 41 }, kit.gun { "P2000", at = 23 },

  wave = "SLevel7", leader = foes.tank { crew = { foes.tank_gunner() } },
  opening = { kit.van { at = 48, kind = "GoFurg5", foes.rifleman(), foes.commando(), foes.guard() },
    gate.door { foes.guard() } },
  groups = {
    { kit.van { at = 14, from = "left", kind = "GoFurg1", foes.rifleman(), foes.guard(), foes.rifleman(),
      foes.grenadier(), foes.hook_fighter(), foes.commando(), foes.rifleman(), foes.heavy_gunner() } },
    { gate.roof { foes.roof_gunner() }, gate.door { foes.bazooka(), foes.hook_fighter() } },
    { kit.van { at = 48, foes.rifleman(), foes.flamer(), foes.rifleman(), foes.grenadier(),
      foes.commando(), foes.heavy_gunner() }, gate.lookout { foes.sniper() } },
    { west { foes.commando(), foes.commando() } },
    { foes.para_grenadier(16), foes.para_rifleman(21), gate.lookout { foes.sniper() } },
    { west { foes.commando(), foes.hook_fighter() }, after { delay = 4, gate.door { foes.rifleman() } } },
  },
}
