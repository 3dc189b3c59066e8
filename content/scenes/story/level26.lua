-- Through a buried village in a blizzard. The scouts carry no guns, but wherever one turns up the hunters follow.
local kit = require "prefabs.kit"
local pass = require "prefabs.pass"
local foes, ground = kit.foes, kit.ground

--- A scout who steps out at `at` as the hero reaches `when`. His flare brings the other pieces two seconds later.
local function sighting(o)
  return kit.ambush { at = o.when, foes.scout(o.at), pass.flare(o.at), kit.after { delay = 2, table.unpack(o) } }
end

local inn = kit.building { at = 176, width = 16, height = 7.5, blank = true }
local barn = kit.building { at = 276, width = 15, height = 8, blank = true }
local cottage = kit.building { at = 372, width = 14, height = 7, solid = true }
local granary = kit.building { at = 392, width = 14, height = 7, solid = true }
local porch = kit.platform { at = 498, width = 10 }
local first_car, last_car = foes.patrol_car(), foes.patrol_car()

return kit.mission {
  number = 26, theme = kit.themes.snow.storm,
  name = { "Whiteout", "Белая мгла", "Ventisca", "Schneesturm", "Nevasca" },
  ground = {
    ground.flat(40), ground.hill(30, 2), ground.flat(262), ground.hill(20, 1.5), ground.flat(66), ground.bridge(18),
    ground.flat(160),
  },
  landmarks = { { "snow_pole", 24 }, { "snowcat", 84 }, { "cabin", 134 }, { "lantern", 146 }, { "snowman", 156 },
    { "cabin", 212, mirrored = true }, { "lantern", 236 }, { "cabin", 312 }, { "lantern", 414 }, { "lantern", 440 },
    { "chapel", 512 }, { "cabin", 550 } },
  kit.mist { colour = "#ffffff70" },

  -- The first flare brings men on foot, the second a car.
  sighting { when = 24, at = 48, foes.commando(), foes.commando(), foes.hook_fighter { from = "left" },
    foes.commando { at = 52, from = "below" } },
  sighting { when = 84, at = 108, foes.patrol_car(), foes.commando(), foes.hook_fighter { from = "left" } },
  kit.gun { "Compactxm8", at = 140 },

  -- The street, where they are waiting behind the doors and under the snow.
  inn, kit.door { at = 178, foes.commando() }, kit.barrel(168),
  kit.ambush { at = 152, foes.roof_gunner { on = inn, at = 171 }, foes.hook_fighter { at = 144, from = "below" } },
  sighting { when = 184, at = 206, foes.commando { at = 212, from = "below" }, foes.hook_fighter(), foes.patrol_car(),
    foes.commando(), foes.hook_fighter { from = "left" } },
  kit.gun { "Compactxm8", at = 230 },

  -- The barnyard: a van full of them, and then the car that follows it.
  barn, kit.platform { at = 258, width = 9 }, kit.barrel(267),
  kit.combat_zone {
    at = 240, kind = "AICANVASFurg2", key = first_car,
    groups = {
      { foes.scout(264), pass.flare(264), kit.after { delay = 3, foes.commando { at = 252, from = "below" } } },
      { kit.van { at = 276, kind = "GoFurg2", foes.rifleman(), foes.guard(), foes.grenadier(), foes.commando(),
        foes.rifleman(), foes.hook_fighter(), foes.guard(), foes.heavy_gunner() } },
      { foes.roof_gunner { on = barn, at = 271 } }, { kit.after { delay = 5, first_car } },
    },
  },
  kit.crate { at = 296, kit.grenades() }, kit.gun { "Compactxm8", at = 304 },

  -- Up a drift and over the roofs, while the mortars follow the flare.
  sighting { when = 314, at = 338, kit.salvo { 326, 334, 342 }, foes.commando { from = "left" },
    foes.commando { at = 346, from = "below" }, foes.heavy_gunner { at = 340, from = "below" } },
  kit.crates { at = 362.5, stack = { 1, 2 } }, cottage, kit.crates { at = 382, stack = { 2, 2 } }, granary,
  kit.crates { at = 401.5, stack = { 2, 1 } },
  kit.ambush { at = 366, foes.kneeling_gunner { on = granary, at = 390 }, foes.grenadier { on = granary, at = 396 } },
  sighting { when = 404, at = 426, foes.bazooka(), foes.commando(), foes.hook_fighter(), foes.para_rocketeer(434) },
  kit.gun { "Compactxm8", at = 446 }, kit.gun { "P2000", at = 462 },

  -- The chapel square: three scouts, and a car from either side.
  porch, kit.barrel(486), kit.barrel(508),
  kit.combat_zone {
    at = 472, kind = "AICANVAS7", key = last_car,
    groups = {
      { foes.scout(496), foes.scout(504), foes.scout { from = "left" }, pass.flare(500), foes.sniper { on = porch } },
      { foes.commando(), foes.commando { at = 486, from = "below" }, foes.hook_fighter { from = "left" } },
      { foes.patrol_car { at = 478, from = "left" }, foes.grenadier() },
      { foes.hook_fighter(), kit.after { delay = 2, last_car } },
    },
  },
}
