-- Three radar stations on a hill under the aurora. The drones keep coming until the last dish is down.
local kit = require "prefabs.kit"
local pass = require "prefabs.pass"
local foes, ground = kit.foes, kit.ground

--- A drone that comes from ahead as the hero reaches `x`.
local function drone(x, up)
  return kit.journey { foes.drone(), kind = "GoSOMOLET2", from = x + 50, to = x - 45, when = x, up = up, speed = 11 }
end
--- The same over a fight, `delay` seconds into it.
local function drone_over(x, delay)
  return kit.after { delay = delay, kit.journey { foes.drone(), from = x + 42, to = x - 42, speed = 11 } }
end

local low_station = kit.building { at = 122, width = 14, height = 6.5, blank = true }
local middle_station = kit.building { at = 300, width = 16, height = 7, blank = true }
local top_station = kit.building { at = 496, width = 18, height = 8, blank = true }
local watchtower = kit.tower { at = 222, height = 6 }
local catwalk = kit.platform { at = 404, width = 10, height = 5 }
local low_guard = foes.flak_tank { at = 124, speed = 0 }
local middle_guard = foes.flak_tank()
local top_guard = foes.flak_tank { crew = { foes.tank_gunner() } }

return kit.mission {
  number = 25, theme = kit.themes.snow.radar,
  name = { "Radar Hill", "Радарный холм", "La colina del radar", "Der Radarberg", "A colina do radar" },
  ground = {
    ground.flat(64), ground.climb(24, 3), ground.flat(70), ground.slope(22, 5), ground.flat(14), ground.pit(6),
    ground.flat(146), ground.step_up(3.5), ground.flat(12), ground.step_up(3.5), ground.flat(14), ground.pit(7),
    ground.flat(191),
  },
  landmarks = { { "snowcat", 22 }, { "field_radio", 144 }, { "transformer", 324 }, { "windsock", 440 } },

  -- One drone by itself, to show what it does; then the wire.
  drone(20, 10), kit.live_wire { at = 56, box = 51 },
  kit.ambush { at = 56, foes.guard(78), foes.guard(82), foes.commando(86), foes.kneeling_rifleman(90) },

  -- The low station: a flak tank is dug in before it.
  low_station, kit.cover { at = 101, kind = "sandbags" }, kit.barrel(114),
  kit.ambush { at = 88, low_guard, foes.sniper { on = low_station, at = 117 } },
  drone(96), kit.barrier { at = 134, key = low_guard }, pass.radar { on = low_station, at = 121, key = low_guard },
  kit.gun { "Compactxm8", at = 140 },

  -- The patrol road.
  kit.ambush { at = 156, foes.heavy_gunner(183), foes.kneeling_grenadier(188), foes.rifleman(191) }, drone(164),
  kit.sign { at = 191, kind = "pit" }, watchtower, kit.mine(212),
  kit.ambush { at = 198, foes.sniper { on = watchtower }, foes.commando(), foes.commando(), foes.rocketeer(228) },
  kit.crate { at = 236, kit.grenades() }, kit.gun { "Compactxm8", at = 252 },

  -- The middle station calls a lorry, and its tank comes out to fight. The drones come over while the lorry
  -- unloads, so the deck that is safe from the men is the worst place to stand when they pass.
  middle_station, kit.platform { at = 276, width = 8 }, kit.barrel(288), kit.stop_marker(298),
  kit.combat_zone {
    at = 262, kind = "AICANVASFurg2", key = middle_guard,
    groups = {
      { foes.kneeling_gunner(304) },
      { drone_over(285, 1), kit.after { delay = 4, drone_over(275, 0) } },
      { kit.van { at = 292, kind = "GoFurg4", foes.rifleman(), foes.commando(), foes.grenadier(), foes.rifleman(),
        foes.guard(), foes.heavy_gunner() } },
      { kit.after { delay = 6, middle_guard, foes.hook_fighter { from = "left" } } },
    },
  },
  pass.radar { on = middle_station, at = 299, key = middle_guard },
  kit.gun { "Compactxm8", at = 318 },

  -- The steps to the top, with a drone over each.
  kit.ambush { at = 330, foes.kneeling_gunner(351), foes.hook_fighter { from = "left" } },
  drone(340, 9), kit.sign { at = 369, kind = "pit" }, catwalk, kit.dynamite_box(396),
  kit.ambush { at = 378, foes.sniper { on = catwalk }, foes.bazooka(402), foes.commando() },
  drone(394), kit.live_wire { at = 424, box = 419 },
  kit.gun { "Compactxm8", at = 448 },

  -- The top station has two tanks in its garage, and a live wire across its yard that arcs until the fuse box by
  -- the gate is shot: whoever rushes the tanks has to stop for the box first, in the open.
  top_station, kit.platform { at = 480, width = 9 }, kit.stop_marker(494), kit.live_wire { at = 470, box = 463 },
  kit.combat_zone {
    at = 458, kind = "AICANVAS6", key = top_guard,
    groups = {
      { foes.rocketeer(), foes.rifleman(), drone_over(481, 2) },
      { foes.flak_tank { health = 2000 } },
      { foes.para_rifleman(490), kit.gun { "P2000", at = 470 } },
      { kit.after { delay = 5, top_guard } },
    },
  },
  pass.radar { on = top_station, at = 495, key = top_guard },
  -- Without its radar, the last drone flies into the hill.
  kit.crash { foes.drone { asleep = true }, from = { 560, 38 }, to = 536, when = 508 },
}
