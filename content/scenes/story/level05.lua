-- A lane at night where any door may open, ahead or behind, and what comes out of it runs.
local kit = require "prefabs.kit"
local lessons = require "text.lessons"
local foes, ground = kit.foes, kit.ground

local function house(at, width, height, wall)
  return kit.building { at = at, width = width, height = height, blank = true, wall = wall }
end

local function from_door(foe, at) return foe { at = at, from = "door" } end

local chandler, barracks = house(262, 18, 11), house(452, 22, 12, "stone_wall")
local caller, doorman = from_door(foes.hook_fighter, 196), from_door(foes.guard, 447)
local second_shift = from_door(foes.guard, 457)
local landlord, captain = from_door(foes.guard, 196), from_door(foes.heavy_gunner, 447)

return kit.mission {
  number = 5, theme = kit.themes.old_town.lane,
  name = { "Knock Knock", "Тук-тук", "Toc, toc", "Klopf, klopf", "Toc, toc" },
  ground = {
    ground.flat(112), ground.climb(16, -3), ground.flat(160), ground.step_up(2), ground.flat(5), ground.step_up(2),
    ground.flat(220),
  },
  landmarks = { { "inn", 16 }, { "bakery", 138 }, { "inn", 181, mirrored = true }, { "statue", 304 } },
  kit.mist { colour = "#8f9cd838" },

  -- A door with a rifleman, a door with a hook, and one that waits until the hero has gone by.
  house(46, 13, 12, "timbered_wall"), kit.door { at = 46, foes.rifleman() },
  house(76, 15, 11), kit.door { at = 76, foes.hook_fighter() },
  house(97, 12, 13, "painted_wall"), kit.ambush { at = 114, from_door(foes.hook_fighter, 97), foes.rifleman() },

  -- The inn yard: a door at each end.
  house(163, 11, 12, "timbered_wall"), house(196, 13, 11), kit.barrel(188),
  kit.combat_zone {
    at = 157, kind = "AICANVAS00", key = landlord,
    groups = {
      { foes.rifleman(), foes.guard() }, { foes.grenadier { at = 190, from = "above" } },
      { caller, kit.phase { of = caller, kit.after { delay = 1.5,
        from_door(foes.hook_fighter, 163), foes.rifleman { from = "left" }, foes.hook_fighter(),
        kit.after { delay = 2, landlord },
      } } },
    },
  },
  kit.gun { "Remington", at = 208 }, kit.gun { "Mp5", at = 216 },

  -- They have wired the lane. The flash of its fuse box wakes the street.
  kit.notice { at = 226, text = lessons.fuse_box }, kit.live_wire { at = 242, box = 236 },
  chandler, kit.door { at = 258, foes.hook_fighter() }, kit.door { at = 266, when = 242, foes.rifleman() },
  kit.ambush { at = 242, foes.roof_gunner { on = chandler, at = 262 }, foes.hook_fighter { from = "left" } },
  foes.kneeling_rifleman(298), kit.crate { at = 310, kit.grenades() },

  -- The terrace: five doors in a row, of which one is only a door.
  house(332, 14.5, 12, "painted_wall"), house(346.5, 14.5, 11), house(361, 14.5, 13, "timbered_wall"),
  house(375.5, 14.5, 11), house(390, 14.5, 12, "painted_wall"),
  function(level) return level.build.door { at = 332 } end,
  kit.door { at = 346.5, when = 330, foes.guard() }, kit.barrel(354),
  kit.ambush { at = 350, from_door(foes.grenadier, 375.5), from_door(foes.hook_fighter, 361) },
  kit.ambush { at = 372, from_door(foes.hook_fighter, 390), from_door(foes.rifleman, 361),
    foes.hook_fighter { from = "left" } },
  kit.gun { "Compactxm8", at = 406 },

  -- The barracks turn out in three shifts.
  barracks, kit.platform { at = 430, width = 8, height = 4 }, kit.barrel(441),
  kit.combat_zone {
    at = 418, kind = "AICANVAS0", key = captain,
    groups = {
      { from_door(foes.rifleman, 447), from_door(foes.hook_fighter, 457) },
      { foes.roof_gunner { on = barracks, at = 444 } },
      { foes.hook_fighter { from = "left" }, foes.grenadier() },
      { doorman, foes.rifleman { from = "left" }, kit.phase { of = doorman,
        second_shift, foes.hook_fighter { from = "left" }, foes.hook_fighter(),
        kit.phase { of = second_shift, captain, from_door(foes.grenadier, 457), foes.guard { from = "left" } },
      } },
    },
  },
}
