-- Old Soldiers: a company that fell on this mound gets up to take it again, rifles and all.
local grounds = require "prefabs.survival.graveyard_grounds"
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"
local foes, after = kit.foes, kit.after
local barrow, rise = grounds.barrow, ways.rise

return kit.survival {
  location = 2, number = 4, theme = kit.themes.graveyard.storm, layout = barrow.layout,
  name = { "Old Soldiers", "Старые солдаты", "Viejos soldados", "Alte Soldaten", "Velhos soldados" },
  kit.gun { "Akms", at = 45 }, kit.gun { "P2000", at = 20 },

  wave = "SLevel22", leader = foes.dead_gunner { at = 58, from = "grave" },
  opening = { rise(foes.dead_rifleman, 45, 12), after { delay = 3, rise(foes.zombie_runner, 54, 14, 58) },
    after { delay = 7, rise(foes.skeleton, 18, 50), barrow.tomb { foes.zombie() } } },
  groups = {
    { rise(foes.dead_rifleman, 20, 50, 54), barrow.tomb { foes.zombie(), foes.zombie_runner() } },
    { rise(foes.zombie_runner, 12, 16, 54, 58), after { delay = 2, rise(foes.dead_rifleman, 24, 46, 20) } },
    { rise(foes.dead_gunner, 48), rise(foes.dead_rifleman, 22, 18), barrow.tomb { foes.crawler(), foes.crawler() },
      after { delay = 4, rise(foes.zombie_runner, 20, 50, 16) } },
    -- The captain, behind a last charge.
    { rise(foes.zombie_runner, 50, 46, 20), rise(foes.dead_rifleman, 52, 24, 44, 16) },
  },
}
