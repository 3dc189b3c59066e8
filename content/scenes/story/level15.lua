-- Storm a walled inn floor by floor: each has a guard whose fall opens the way up, and a jeep waits in the court.
local kit = require "prefabs.kit"
local sets = require "prefabs.desert_sets"
local foes, ground = kit.foes, kit.ground

local gatehouse = kit.building { at = 92, width = 14, height = 8, blank = true }
local stables = kit.building { at = 190, width = 36, height = 4, solid = true, blank = true }
local rooms = kit.building { at = 226, width = 36, height = 8, solid = true }
local hall = kit.building { at = 264, width = 40, height = 12, solid = true }
local loft = kit.building { on = rooms, at = 236, width = 10, height = 7.5, blank = true }
local turret = kit.tower { on = hall, at = 279, height = 6 }
local gallery = kit.platform { at = 366, width = 10, height = 4 }
local treasury = kit.building { at = 378, width = 14, height = 8, blank = true }

local porter = foes.rocketeer { on = gatehouse, at = 89 }
local groom = foes.heavy_gunner { on = stables, at = 202 }
local steward = foes.rocketeer { on = rooms, at = 240 }
local innkeeper = foes.rocketeer { on = hall, at = 274 }
local driver = foes.rocketeer()
local treasurer, jeep = foes.rocketeer { on = gallery }, foes.gatling_jeep { at = 366, from = "left" }

return kit.mission {
  number = 15, theme = kit.themes.desert.oasis,
  name = { "Caravanserai", "Караван-сарай", "El caravasar", "Die Karawanserei", "O caravançarai" },
  ground = { ground.flat(440) },
  landmarks = {
    { "tent", 24 }, { "camel", 36 }, { "camel", 58, mirrored = true }, { "gate_tower", 82 }, { "gate_tower", 102 },
    { "well", 124 }, { "camel", 146 }, { "caravanserai", { 256, 12 } }, { "pots", { 182, 4 } },
    { "pots", { 216, 8 } }, { "caravanserai", 338 }, { "gate_tower", 392 },
  },
  sets.arcade { at = 102, to = 174 }, sets.arcade { at = 284, to = 392 },

  -- The camp outside, and a rocketeer over the gate. His missiles can be shot down.
  kit.ambush { at = 20, foes.guard(44), foes.rifleman() }, kit.cover { at = 66, kind = "sandbags" },
  gatehouse, kit.ambush { at = 64, porter, foes.guard { at = 92, from = "door" } },
  kit.barrier { at = 100, key = porter },

  -- The outer court. The inn's guns are still in their crates.
  kit.gun_crate { "Ak74", at = 108 }, kit.barrel(138),
  kit.ambush { at = 112, foes.rocketeer(140), foes.kneeling_gunner(135), foes.commando { at = 128, from = "above" } },
  kit.ambush { at = 140, foes.grenadier(162) },
  kit.gun { "P2000", at = 160 }, kit.crates { at = 170.6, stack = { 1 } },

  -- First floor: over the stables.
  stables, rooms, hall, loft, turret, kit.gun_crate { "M4a1", on = stables, at = 176 },
  kit.ambush { at = 177, groom, foes.guard { on = stables, at = 197 }, foes.sniper { on = rooms, at = 210 } },
  kit.barrier { at = 206, key = groom },

  -- Second floor: the guest rooms.
  kit.barrel { on = rooms, at = 230 },
  kit.ambush { at = 212, steward, foes.commando { on = rooms, at = 235, from = "door" },
    foes.roof_gunner { on = loft, at = 232 },
    kit.after { delay = 2, foes.hook_fighter { on = rooms, at = 226, from = "above" } } },
  kit.barrier { at = 242, kind = "Noguns", key = steward },

  -- The roof of the hall.
  kit.crate { on = hall, at = 249, kit.grenades() }, kit.gun_crate { "Asval", on = hall, at = 254 },
  kit.ambush { at = 252, innkeeper, foes.sniper { on = turret }, foes.heavy_gunner { on = hall, at = 270 },
    kit.after { delay = 2, foes.para_grenadier { on = hall, at = 268 } } },
  kit.barrier { at = 283, key = innkeeper },

  -- Down by the awnings into the inner court, where a van brings the relief.
  kit.platform { at = 288, width = 8, height = 8 }, kit.platform { at = 296, width = 8, height = 4 },
  kit.van { at = 320, when = 286, kind = "GoFurg02", speed = 22,
    foes.guard(), foes.commando(), foes.rifleman(), driver },
  kit.barrier { at = 329, key = driver },

  -- The treasury.
  -- The treasurer holds the gallery over the strongroom door. When he falls, the jeep bursts out of the inner court
  -- behind the hero and stops before the strongroom, so that the deck by the gate is where to meet it from.
  kit.gun_crate { "Compactxm8", at = 336 }, gallery, treasury, kit.platform { at = 352, width = 8, height = 4 },
  kit.combat_zone {
    at = 342, width = 44, kind = "AICANVAS5", key = jeep,
    groups = {
      { treasurer, foes.kneeling_gunner(382) },
      { foes.hook_fighter { from = "left" } },
      { kit.phase { of = treasurer, kit.after { delay = 2, jeep } } },
    },
  },
}
