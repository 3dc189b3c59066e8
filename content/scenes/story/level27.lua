-- A frozen depot on the way to the front. Some of its crates are only crates, and the others get up and walk.
local kit = require "prefabs.kit"
local pass = require "prefabs.pass"
local foes, ground = kit.foes, kit.ground

local function packed(x, robot, when)
  return pass.sleeper { at = x, inside = "crate", when = when, robot or foes.sentry_robot() }
end

local office = kit.building { at = 118, width = 16, height = 9, blank = true }
local shelf = kit.platform { at = 152, width = 12, height = 4.2 }
local loading_bay = kit.building { at = 228, width = 24, height = 9, blank = true }
local high_shelf = kit.platform { at = 344, width = 14, height = 6 }
local lockers = kit.building { at = 404, width = 30, height = 8, blank = true }
local vault = kit.building { at = 494, width = 26, height = 10, blank = true }
local consignment = foes.carrier { crew = { foes.carrier_grenadier() } }
local forklift = foes.gatling_jeep { health = 1200 }

return kit.mission {
  number = 27, theme = kit.themes.snow.depot,
  name = { "Cold Storage", "Холодный склад", "Cámara frigorífica", "Das Kühlhaus", "Câmara fria" },
  ground = {
    ground.flat(270), ground.step_up(3), ground.flat(14), ground.pit(26, true), ground.flat(56), ground.step_down(3),
    ground.flat(190),
  },
  landmarks = { { "big_crate", 26 }, { "forklift", 36 }, { "big_crate", 84 }, { "big_crate", 200 },
    { "forklift", 258, mirrored = true }, { "big_crate", 321 }, { "generator", 440 } },
  scenery_gap = 2,
  kit.mist { colour = "#d8f8ff38" },

  -- Goods in. One crate wakes; then one that he has already passed.
  packed(52, nil, 32), packed(66, nil, 68), packed(98, nil, 76), kit.loose_crate(78),
  office, kit.fan { at = 124, up = 6.5, size = 0.7 }, kit.door { at = 116, foes.sentry_robot() },
  kit.ambush { at = 96, foes.roof_gunner { on = office, at = 113 }, foes.guard(), foes.sentry_robot() },

  -- The aisles, with a burst coolant main.
  kit.gas { at = 138, valve = 132 }, shelf, kit.barrel(162),
  kit.ambush { at = 146, foes.sentry_robot { at = 164, from = "above" } },
  pass.sleeper { on = shelf, at = 154, inside = "crate", when = 138, foes.sentry_robot() },
  packed(167, nil, 140), packed(172, nil, 148),
  kit.crate { at = 180, kit.grenades() }, kit.gun { "Compactxm8", at = 186 },

  -- The loading bay: a consignment wakes crate by crate all round the hero, and the jeep that came to fetch it
  -- pulls up at the dock. The stacked crates are the only cover, and some of them are not crates.
  loading_bay, kit.crates { at = 204, stack = { 1, 2, 1 } }, kit.barrel(218), kit.stop_marker(228),
  kit.gun { "P2000", at = 196 },
  kit.combat_zone {
    at = 194, kind = "AICANVAS7", key = forklift,
    groups = {
      { packed(213), packed(223) },
      { packed(199) },
      { packed(209), packed(228) },
      { forklift, kit.phase { of = forklift, left = 0.5, packed(236) } },
    },
  },
  kit.gun { "Compactxm8", at = 250 },

  -- Over the brine tank on the goods tray, and out by a gate that must be held open under fire.
  kit.sign { at = 280, kind = "pit" }, kit.lift { at = 288, to = 306, width = 8, speed = 4, once = "ONPLATROM0" },
  packed(315, nil, 290), packed(327, nil, 296), high_shelf, kit.crates { at = 333, stack = { 1 } },
  kit.ambush { at = 316, foes.sniper { on = high_shelf, at = 340 }, foes.kneeling_gunner(338),
    foes.roof_gunner { on = high_shelf, at = 347 } },
  packed(350, nil, 328),
  kit.gate { at = 362, plate = 356 },
  kit.ambush { at = 354, foes.hook_fighter { at = 335, from = "above" } },
  kit.crate { at = 372, kit.grenades() }, kit.gun { "Compactxm8", at = 378 },

  -- Three lockers in a row, and a crate at his back.
  lockers, kit.door { at = 395, when = 378, foes.sentry_robot() },
  kit.door { at = 404, when = 384, foes.hook_fighter() }, kit.door { at = 413, when = 390, foes.sentry_robot() },
  packed(384, nil, 388), packed(426, nil, 404), packed(434, nil, 410),
  kit.ambush { at = 412, foes.sentry_robot { at = 420, from = "above" } },
  kit.gun { "Compactxm8", at = 452 },

  -- The vault, and what the rest was packed around. Its robot doors open one by one as the hero comes in, and the
  -- carrier that was to take the consignment away comes up the line and halts in front of them.
  vault, kit.fan { at = 486, up = 7.5, size = 0.7 }, kit.platform { at = 476, width = 8 }, kit.barrel(470),
  kit.stop_marker(488),
  kit.door { at = 484, when = 462, foes.sentry_robot { health = 300 } },
  kit.door { at = 500, when = 474, foes.sentry_robot { health = 300 } },
  kit.combat_zone {
    at = 460, kind = "AICANVAS6", key = consignment,
    groups = {
      { packed(466) },
      { foes.guard() },
      { foes.sentry_robot { at = 476, from = "above" }, kit.gun { "Compactxm8", at = 464 } },
      { consignment, kit.phase { of = consignment, left = 0.5, packed(472),
        foes.sentry_robot { at = 480, from = "above" } } },
    },
  },
}
