-- Live Wire: the power house with its lights out. Every hall is shut off by an arc whose fuse box has to be found,
-- and plasma follows the hero round the cover.
local kit = require "prefabs.kit"
local foes, ground = kit.foes, kit.ground

local gallery = kit.platform { at = 122, width = 16, height = 4 }
local bus_bar = kit.platform { at = 258, width = 12, height = 8, hanging = true }
local control_room = kit.building { at = 392, width = 36, height = 10, blank = true }
local chief = foes.juggernaut { at = 404, from = "doorway", health = 800 }
local last_gunner = foes.plasma_gunner { at = 396, from = "doorway" }

local function at_door(foe, x) return foe { at = x, from = "doorway" } end

return kit.mission {
  number = 34, theme = kit.themes.factory.blackout,
  name = { "Live Wire", "Под напряжением", "Alta tensión", "Unter Strom", "Alta tensão" },
  ground = {
    ground.flat(146), ground.step_down(4), ground.flat(62), ground.step_up(4), ground.flat(82), ground.pit(6, true),
    ground.flat(12), ground.pit(6, true), ground.flat(142),
  },
  scenery_gap = 8,
  landmarks = {
    { "turbine", 26 }, { "coil", 41 }, { "coil", 53 }, { "switchboard", 62 }, { "turbine", 88 }, { "switchboard", 138 },
    { "coil", 160 }, { "coil", 196 }, { "turbine", 228 }, { "coil", 268 }, { "switchboard", 282 }, { "turbine", 338 },
    { "coil", 356 }, { "switchboard", 424 },
  },

  -- The first arc has its box beside it, and one gunner behind.
  kit.sign { at = 38, kind = "danger" }, kit.live_wire { at = 48, box = 44 },
  kit.ambush { at = 46, foes.plasma_gunner(72) }, kit.cover { at = 64, kind = "steel_crate" },

  -- The turbine hall: the box is up on the gallery, and the hall fills from both ends.
  kit.crates { at = 100, stack = { 1 } }, gallery, kit.live_wire { at = 132, box = { at = 126, on = gallery } },
  kit.fan { at = 108, up = 3.4, size = 1.4 }, kit.barrel(115),
  kit.ambush { at = 76, foes.plasma_gunner(104), foes.kneeling_gunner(108) },
  kit.ambush { at = 102, foes.plasma_gunner { from = "left" }, foes.sentry_robot(),
    foes.sniper { on = gallery, at = 121 } },
  kit.gun { "Compactxm8", at = 140 },

  -- The cable trench: two arcs, and no room to back away.
  kit.live_wire { at = 174, box = 169 }, kit.live_wire { at = 202, box = 192 },
  kit.ambush { at = 152, foes.plasma_gunner(182), foes.flamer { at = 168, from = "above" } },
  kit.ambush { at = 178, foes.plasma_gunner { at = 197, from = "above" },
    foes.strider_robot { at = 162, from = "above" } },
  kit.grenades(216),

  -- The switch hall: nine of them spring the trap, while the way on is still live.
  kit.gun { "Compactxm8", at = 224 }, kit.platform { at = 247, width = 8, height = 4 }, bus_bar, kit.barrel(264),
  kit.live_wire { at = 274, box = { at = 262, on = bus_bar } },
  kit.ambush {
    at = 236, foes.guard(260), foes.guard(266), foes.roof_gunner { on = bus_bar, at = 255 }, foes.plasma_gunner(270),
    kit.after { delay = 3, foes.hook_fighter() }, kit.after { delay = 4, foes.plasma_gunner { from = "left" } },
    kit.after { delay = 6, foes.commando() }, kit.after { delay = 7, foes.sentry_robot() },
    kit.after { delay = 9, foes.plasma_gunner() },
  },

  -- Over the coolant.
  kit.sign { at = 287, kind = "pit" }, kit.fan { at = 302, up = 4.2, size = 1.8 },
  kit.ambush { at = 297, foes.kneeling_gunner(318), foes.kneeling_rifleman(324) },
  kit.ambush { at = 322, foes.sentry_robot { at = 344, from = "above" } },
  kit.gun { "P2000", at = 348 }, kit.gun { "Compactxm8", at = 360 },

  -- The control room: its doors stay open, gunners keep coming out of them, and the last out is a juggernaut.
  control_room, kit.platform { at = 386, width = 8, height = 4 },
  kit.combat_zone {
    at = 366, kind = "AICANVAS9", key = chief,
    posts = { foes.grenadier(396), foes.grenadier(404), foes.commando(378) },
    groups = {
      {}, {}, { at_door(foes.guard, 404) },
      {
        kit.after { delay = 3, at_door(foes.plasma_gunner, 378), last_gunner },
        kit.phase { of = last_gunner, chief },
      },
    },
  },
}
