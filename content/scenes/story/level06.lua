-- Ride the works tram to the depot, while van after van brings commandos to stop it.
local kit = require "prefabs.kit"
local marren = require "prefabs.marren"
local foes, ground = kit.foes, kit.ground

local signal_box = kit.tower { at = 232, height = 7 }
local offices = kit.building { at = 292, width = 16, height = 11, blank = true, wall = "painted_wall" }
local gantry = kit.platform { at = 444, width = 8, height = 4 }
local last_off = foes.commando()
local driver, foreman = foes.guard(), foes.heavy_gunner()

return kit.mission {
  number = 6, theme = kit.themes.old_town.tramway,
  name = { "Last Tram", "Последний трамвай", "El último tranvía", "Die letzte Tram", "O último bonde" },
  ground = { ground.flat(150), ground.step_down(2), ground.flat(370) },
  landmarks = {
    { "statue", 20 }, { "billboard", 84 }, { "tram_stop", 126 }, { "bakery", 190 }, { "tram_stop", 262 },
    { "tram_stop", 346 }, { "tram", 376 }, { "tram_shed", 444 },
  },
  marren.tram_line { from = 122, to = 500 },

  -- A lorry goes by on its way to the front. The van behind it stops.
  kit.journey { foes.lorry(), from = 72, to = -30, speed = 20, when = 13, kind = "GoFurg04" },
  kit.van { at = 62, when = 36, kind = "GoFurg10", foes.rifleman(), foes.guard(), foes.commando() },
  kit.cover { at = 104, kind = "sandbags" }, foes.kneeling_gunner(109), kit.barrel(113),
  kit.ambush { at = 90, foes.grenadier { at = 116, from = "above" } },
  kit.gun { "Compactxm8", at = 138 }, kit.sign(145),

  -- The ride. There is no cover on a flat wagon, but there is room to jump.
  marren.tram_ride { at = 154.7, to = 338, speed = 5.5 },
  kit.ambush { at = 160, foes.rifleman(), foes.commando() },
  kit.barrel(212), foes.kneeling_gunner(215), signal_box, foes.sniper { on = signal_box },
  kit.van { at = 252, when = 216, kind = "GoFurg10", foes.commando(), foes.rifleman(), foes.guard() },
  offices, kit.door { at = 292, when = 266, foes.commando() },
  kit.ambush { at = 264, foes.roof_gunner { on = offices, at = 287 }, foes.commando { from = "left" } },
  kit.barrel(320), kit.barrel(325), foes.kneeling_gunner(323), foes.grenadier { at = 329, speed = 0 },
  kit.ambush { at = 306, foes.commando(), foes.hook_fighter() },

  -- The terminus.
  kit.gun { "M4a1", at = 352 }, kit.crate { at = 360, kit.grenades() },
  kit.van { at = 388, when = 364, kind = "GoFurg6", foes.commando(), foes.grenadier(), foes.commando() },
  kit.gun { "Compactxm8", at = 408 },

  -- The depot: a van from the right, a van from the left, and a lorry.
  gantry, kit.barrel(451), kit.barrel(433), kit.gun { "P2000", at = 463 },
  kit.combat_zone {
    at = 420, kind = "AICANVASFurg", key = foreman,
    groups = {
      { kit.van { at = 460, kind = "GoFurg02", foes.commando(), foes.rifleman(), foes.grenadier(), last_off } },
      { foes.kneeling_gunner(454), kit.phase { of = last_off,
        kit.van { at = 427, from = "left", kind = "GoFurg10", foes.hook_fighter(), foes.commando(), driver },
        kit.phase { of = driver, kit.after { delay = 1,
          kit.van { at = 458, foes.rifleman(), foes.commando(), foes.grenadier(), foes.guard(), foreman },
        } },
      } },
    },
  },
}
