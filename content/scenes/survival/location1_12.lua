-- Iron Crossing: armour rolls on to the bridge from each bank in turn, and the barrier is all that parts them.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local bridge, west, east = outpost.bridge, outpost.west, outpost.east

return kit.survival {
  location = 1, number = 12, theme = kit.themes.outpost.storm, layout = bridge.layout,
  name = { "Iron Crossing", "Железная переправа", "Paso de hierro", "Eiserne Furt", "Travessia de ferro" },
  kit.barrel(18), kit.barrel(50), kit.gun { "Compactxm8", at = 23 }, kit.gun { "Minigun", at = 43 },

  wave = "SLevel9", leader = foes.missile_tank { crew = { foes.tank_grenadier() } },
  opening = { foes.jeep { at = 52, from = "right", crew = { foes.rider_gunner() } }, west { foes.commando() } },
  groups = {
    { foes.wheeled_tank { from = "left", health = 1800 }, bridge.east_tower { foes.sniper() }, east { foes.commando() } },
    { foes.assault_gun { at = 59, from = "right", health = 1300 }, foes.para_rifleman(20), west { foes.commando() } },
    { bridge.west_tower { foes.sniper() }, foes.para_grenadier(17), west { foes.hook_fighter() } },
    { foes.patrol_car { from = "left" }, east { foes.grenadier() } },
    { bridge.east_tower { foes.sniper() }, foes.para_rifleman(45), foes.para_rocketeer(51) },
    { kit.van { at = 15, from = "left", foes.commando(), foes.bazooka(), foes.heavy_gunner() } },
    { bridge.west_tower { foes.sniper() }, after { delay = 4, foes.para_grenadier(18), west { foes.commando() } } },
  },
}
