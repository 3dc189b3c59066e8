-- The Legion has set its wells alight: time the flames, with rockets falling on whoever waits too long.
local kit = require "prefabs.kit"
local sets = require "prefabs.desert_sets"
local foes, ground = kit.foes, kit.ground

local catwalk = kit.platform { at = 132, width = 12, height = 4 }
local control_room = kit.building { at = 212, width = 14, height = 8, blank = true }
local stair = kit.platform { at = 326, width = 8, height = 4 }
local refinery = kit.building { at = 478, width = 16, height = 9, blank = true }
local loading_deck = kit.platform { at = 456, width = 9, height = 4 }

return kit.mission {
  number = 19, theme = kit.themes.desert.burning,
  name = { "Oil Fire", "Горящая нефть", "Pozos en llamas", "Ölbrand", "Poços em chamas" },
  ground = {
    ground.flat(250), ground.pit(6, "melt"), ground.flat(22), ground.pit(7, "melt"), ground.step_up(2),
    ground.flat(245),
  },
  landmarks = { { "storage_tank", 108 }, { "burnt_derrick", 234 }, { "storage_tank", 346 }, { "burnt_lorry", 404 },
    { "storage_tank", 450 } },
  sets.burning_well(26), sets.burning_well(88), sets.burning_well(182), sets.burning_well(267), sets.burning_well(373),
  sets.burning_well(463), sets.pipeline { at = 292, to = 340 },
  kit.blaze { at = 108, up = 9.4, size = 2 }, kit.blaze { at = 346, up = 9.4, size = 2 },
  kit.blaze { at = 402, up = 2 },

  -- Low flames are jumped, and tall ones pause.
  kit.fire(38), kit.ambush { at = 36, foes.kneeling_gunner(58), foes.flamer(62), foes.commando() },
  kit.sign { at = 66, kind = "danger" }, kit.fire { at = 74, every = 4 },
  kit.ambush { at = 76, foes.commando(), foes.grenadier(100) }, kit.fuel_drum(108),

  -- This one burns until its switch on the catwalk is thrown.
  catwalk, kit.fire { at = 146, width = 6, out_at = { at = 135, on = catwalk } },
  kit.ambush { at = 108, foes.sniper { on = catwalk, at = 130 }, foes.flamer(126), foes.commando { from = "left" } },
  kit.demolition { at = 162, "derrick", "burnt_derrick" },
  kit.gun { "Compactxm8", at = 168 },

  -- The control room. A tall jet stands between the hero and the gas pickup that guards it, and rockets fall on
  -- the near side of it: he has to go through the flame in its pause, not wait for it.
  control_room, kit.fire { at = 197, width = 2, every = 5 },
  kit.combat_zone {
    at = 174, kind = "AICANVAS4", key = foes.gas_pickup { at = 208, from = "right" },
    groups = {
      { foes.kneeling_gunner(214), foes.rifleman() },
      { kit.salvo { 180, 186, 192 }, foes.flamer { from = "left" } },
      { foes.sniper { on = control_room, at = 210 }, kit.after { delay = 4, kit.salvo { 184, 190 } } },
    },
  },
  kit.gun { "Ak74", at = 230 },

  -- An island in the burning oil, which the batteries have ranged.
  kit.sign { at = 246, kind = "pit" }, kit.salvo { 260, 266, 272, 275, when = 244, kind = "FlyRaceta07" },
  kit.ambush { at = 262, foes.kneeling_gunner(287), foes.rocketeer(291), foes.para_rifleman(295) },
  kit.crate { at = 300, kit.grenades() },

  -- A trip switch lights the way ahead, and then come three jets, each with its own beat.
  kit.fire { at = 316, lit_at = 306 }, stair,
  kit.ambush { at = 304, foes.sniper { on = stair }, foes.heavy_gunner(326), foes.flamer(334),
    foes.commando(), kit.after { delay = 2, foes.commando { at = 298, from = "above" } } },
  kit.fire { at = 352, every = 3.4 }, kit.fire { at = 366, every = 4 }, kit.fire { at = 380, every = 4.6 },
  kit.ambush { at = 356, foes.kneeling_gunner(376), foes.grenadier(386) },
  kit.salvo { 392, 398, 404, 410, when = 378 },
  kit.napalm(418), kit.gun { "Compactxm8", at = 430 },

  -- The refinery. Burning oil runs across its yard, and the loading deck is the only ground that stays dry; the
  -- launcher truck's missiles find him up there, so he has to shoot them down between the flamers' rushes.
  refinery, loading_deck, kit.fuel_drum(468),
  kit.combat_zone {
    at = 442, kind = "AICANVAS7", key = foes.launcher_truck { at = 476, from = "right", health = 3000 },
    groups = {
      { foes.flamer(466), foes.heavy_gunner() },
      { kit.napalm(462), foes.kneeling_gunner { on = loading_deck, at = 459 } },
      { kit.salvo { 446, 468 }, foes.flamer { from = "left" }, foes.rifleman() },
      { kit.after { delay = 3, foes.flamer { from = "left" }, foes.heavy_gunner() } },
    },
  },
}
