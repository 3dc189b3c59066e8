-- First Watch: a patrol tries the gate from one side, then from the other, and at last from both.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local gate, west, east = outpost.gate, outpost.west, outpost.east

return kit.survival {
  location = 1, number = 1, theme = kit.themes.outpost.noon, layout = gate.layout,
  name = { "First Watch", "Первая вахта", "Primera guardia", "Erste Wache", "Primeira vigia" },
  kit.barrel(46), kit.gun { "Compactxm8", at = 23 },

  wave = "SLevel1", leader = foes.heavy_gunner(),
  opening = { gate.door { foes.guard() }, east { foes.scout(), foes.rifleman() },
    after { delay = 1, west { foes.rifleman(), foes.guard() } } },
  groups = {
    { gate.door { foes.rifleman(), foes.guard(), foes.rifleman() }, west { foes.rifleman() } },
    { kit.van { at = 14, from = "left", foes.rifleman(), foes.guard(), foes.grenadier() },
      east { foes.rifleman() } },
    { foes.para_rifleman(18), foes.para_rifleman(45), gate.door { foes.rifleman(), foes.guard() },
      west { foes.commando() } },
    { kit.van { at = 46, foes.rifleman(), foes.grenadier(), foes.guard() },
      west { foes.commando(), foes.rifleman() } },
    -- The sergeant walks in behind his men.
    { gate.door { foes.rifleman(), foes.grenadier() }, gate.lookout { foes.sniper() },
      west { foes.rifleman(), foes.commando() } },
  },
}
