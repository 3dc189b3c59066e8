-- A walk in the park with an eye on the sky: one parachute, then two, and at the bandstand the whole regiment.
local kit = require "prefabs.kit"
local foes, ground = kit.foes, kit.ground

local function fly_by(from, to, when)
  return kit.journey { foes.scout_helicopter(), from = from, to = to, speed = 14, when = when }
end

local stage = kit.platform { at = 398, width = 13, height = 2 }
local first_stick, second_stick = foes.para_rifleman(412), foes.para_grenadier(416)
local jumpmaster = foes.heavy_gunner()
local spotter = foes.scout_helicopter { at = 404, up = 14, from = "right" }

return kit.mission {
  number = 9, theme = kit.themes.old_town.park, scenery_gap = 3,
  name = { "Silk in the Sky", "Шёлк в небе", "Seda en el cielo", "Seide am Himmel", "Seda no céu" },
  ground = {
    ground.flat(64), ground.hill(44, 3), ground.flat(22), ground.bridge(32), ground.flat(76), ground.hill(36, -2.5),
    ground.climb(26, 4), ground.flat(26), ground.pit(6, true), ground.flat(150),
  },
  landmarks = {
    { "railings", 8 }, { "statue", 24 }, { "fountain", 118 }, { "carousel", 204 }, { "statue", 312 },
    { "bandstand", 398 },
  },

  -- One alone, then a pair over the knoll.
  kit.paratroopers { at = 24, foes.para_rifleman(46) },
  kit.paratroopers { at = 62, foes.para_rifleman(84), foes.para_grenadier(91) },
  kit.ambush { at = 84, foes.commando(), foes.guard() },

  -- On the bridge over the boating lake, their helicopter finds the hero.
  fly_by(176, 40, 126),
  kit.paratroopers { at = 140, foes.para_rifleman(158), foes.para_rifleman(165), foes.para_grenadier(128) },
  kit.ambush { at = 140, foes.commando(), foes.rifleman() },
  kit.gun { "Ak74", at = 174 },

  -- The carousel: ropes in front, silk behind.
  kit.barrel(214), kit.cover { at = 192, kind = "sandbags" },
  kit.airdrop { at = 216, when = 186, foes.commando(), foes.rifleman(), foes.hook_fighter(), foes.bazooka() },
  kit.paratroopers { at = 200, foes.para_rifleman(186), foes.para_grenadier(222) },
  kit.crate { at = 232, kit.grenades() }, kit.gun { "Compactxm8", at = 240 },

  -- The hollow is a bad place to be caught in.
  kit.paratroopers { at = 254, foes.para_rifleman(242), foes.para_grenadier(272), foes.para_rifleman(277),
    foes.para_rifleman(268) },
  kit.ambush { at = 250, foes.commando { from = "left" }, foes.commando(), foes.hook_fighter() },
  foes.mortar_crew(304), foes.kneeling_gunner(309), fly_by(346, 210, 296),
  kit.ambush { at = 334, foes.bazooka { at = 356, from = "above" }, foes.commando() },
  kit.sign { at = 323, kind = "pit" }, kit.gun { "Compactxm8", at = 364 },

  -- Hold the bandstand through three drops, and bring down the helicopter that calls them in.
  stage, kit.barrel(384), kit.barrel(414), kit.gun { "P2000", at = 418 },
  kit.combat_zone {
    at = 375, kind = "AICANVAS0", key = spotter,
    groups = {
      { foes.para_rifleman(402), foes.para_rifleman(408), foes.guard() }, { foes.para_grenadier(396), foes.commando() },
      { foes.para_rifleman(380), foes.para_grenadier(386), foes.rifleman() },
      { first_stick, foes.commando { from = "left" }, kit.phase { of = first_stick,
        foes.para_rifleman(380), foes.para_rifleman(392), foes.para_rifleman(406), second_stick,
        foes.commando(), foes.guard { from = "left" },
        kit.phase { of = second_stick,
          kit.airdrop { at = 412, foes.commando(), foes.grenadier(), foes.commando(), jumpmaster },
          -- No knife reaches a helicopter, so the last to fall leaves a gun.
          kit.phase { of = jumpmaster, kit.gun { "Compactxm8", at = 408 }, spotter, foes.para_grenadier(382),
            foes.commando { from = "left" }, foes.commando() },
        },
      } },
    },
  },
}
