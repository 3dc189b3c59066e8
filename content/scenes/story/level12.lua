-- The fuel line leaks at every joint: each cloud has a valve to be shot, and the flamers wait on its far side.
local kit = require "prefabs.kit"
local sets = require "prefabs.desert_sets"
local foes, ground = kit.foes, kit.ground

local gantry = kit.platform { at = 124, width = 12, height = 4 }
local pump_house = kit.building { at = 186, width = 16, height = 8, blank = true }
local far_gantry = kit.platform { at = 324, width = 10, height = 4 }
local manifold = kit.platform { at = 368, width = 10, height = 4 }
local station = kit.building { at = 459, width = 16, height = 9, blank = true }
local pump_deck = kit.platform { at = 436, width = 9, height = 4 }
local foreman = foes.heavy_gunner()
local pickup = foes.gas_pickup { at = 455, from = "right" }

return kit.mission {
  number = 12, theme = kit.themes.desert.fumes,
  name = { "The Pipeline", "Трубопровод", "El oleoducto", "Die Pipeline", "O oleoduto" },
  ground = {
    ground.flat(236), ground.step_down(3), ground.flat(22), ground.pit(6, "acid"), ground.flat(20), ground.step_up(3),
    ground.flat(232),
  },
  landmarks = {
    { "storage_tank", 152 }, { "storage_tank", 165 }, { "derrick", 214 }, { "derrick", 346 }, { "storage_tank", 426 },
    { "storage_tank", 440 },
  },
  sets.pipeline { at = 16, to = 144 }, sets.pipeline { at = 198, to = 230 }, sets.pipeline { at = 290, to = 418 },

  -- The first leak has its valve in plain sight, and one flamer behind it.
  kit.sign { at = 32, kind = "danger" }, kit.gas { at = 46, valve = 40 },
  kit.ambush { at = 44, foes.flamer(66) },
  kit.ambush { at = 66, foes.kneeling_rifleman(90), foes.flamer(86) }, kit.fuel_drum(93),

  -- The second valve is up on a gantry.
  gantry, kit.gas { at = 132, valve = { at = 127, on = gantry } },
  kit.ambush { at = 100, foes.sniper { on = gantry, at = 122 }, foes.flamer { from = "left" } },
  kit.gun { "Compactxm8", at = 142 },

  -- The pump house empties as the hero passes the tanks, with flamers at both ends.
  pump_house, kit.fuel_drum(177),
  kit.ambush { at = 160, foes.flamer { at = 186, from = "door" }, foes.roof_gunner { on = pump_house, at = 182 },
    foes.flamer { from = "left" }, foes.commando(),
    kit.after { delay = 3, foes.rifleman() } },
  kit.ambush { at = 202, foes.kneeling_gunner(228), foes.flamer(224) },

  -- The sump, where old joints burst as the hero comes by.
  kit.gun { "Remington", at = 242 }, kit.gas(250), kit.sign { at = 255, kind = "pit" },
  kit.ambush { at = 256, foes.kneeling_rifleman(280), foes.kneeling_gunner(287) },
  kit.gas(274), kit.crate { at = 296, kit.grenades() },

  -- Two leaks with a cell between them, and flamers at the hero's back while he is in it.
  far_gantry, kit.gas { at = 310, valve = 304 }, kit.gas { at = 338, valve = { at = 327, on = far_gantry } },
  kit.ambush { at = 314, foes.flamer { from = "left" }, foes.flamer { at = 335, from = "above" },
    kit.after { delay = 1.5, foes.commando { from = "left" } } },
  manifold, kit.barrel(372),
  kit.ambush { at = 346, foes.heavy_gunner(370), foes.sniper { on = manifold }, foes.flamer(364), foes.grenadier() },

  -- An armed van, whose gun cannot be silenced: the sandbags are the place to wait for its passengers.
  kit.cover { at = 382, kind = "sandbags" },
  kit.van { at = 398, kind = "GoFurg5", foreman },
  kit.barrier { at = 407, key = foreman }, kit.gun { "Compactxm8", at = 412 },

  -- The pumping station leaks worst of all: the yard is under gas until the valve on the pump deck is shot, and the
  -- gas pickup drives into the cloud and stays there, where its own canisters add to it.
  station, pump_deck, kit.fuel_drum(448), kit.gas { at = 446, valve = { at = 433, on = pump_deck } },
  kit.combat_zone {
    at = 422, kind = "AICANVAS4", key = pickup,
    groups = {
      { foes.flamer(458), foes.kneeling_gunner(464) },
      { foes.flamer { from = "left" } },
      { foes.heavy_gunner(), pickup, kit.phase { of = pickup, left = 0.6, foes.flamer { from = "left" } } },
    },
  },
}
