-- High Tension: hunter drones from above, while live wires close the yard in until their fuse boxes are shot.
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local arena, west, east = foundry.switchyard, foundry.west, foundry.east
local sentry, cutter, plasma, drone = foes.sentry_robot, foes.cutter_robot, foes.plasma_gunner, foes.hunter_drone

return kit.survival {
  location = 3, number = 3, theme = kit.themes.foundry.night, layout = arena.layout,
  name = { "High Tension", "Высокое напряжение", "Alta tensión", "Hochspannung", "Alta tensão" },
  kit.gun { "Compactxm8", at = 24 }, kit.gun { "P2000", at = 40 },

  wave = "SLevel1014", leader = foes.missile_helicopter(),
  opening = { east { drone() }, after { delay = 4, arena.west_pylon { sentry() } } },
  groups = {
    { west { drone(), cutter() }, arena.door { sentry(), plasma() } },
    { kit.live_wire { at = 54, box = 51 }, east { drone(), drone() }, arena.west_pylon { plasma(), cutter() },
      after { delay = 5, arena.door { cutter(), sentry() } } },
    { kit.live_wire { at = 10, box = 13 }, west { drone(), drone() }, arena.east_pylon { plasma(), cutter() },
      after { delay = 5, west { cutter(), sentry() }, east { drone() } } },
    { west { drone(), cutter() }, east { drone() }, arena.door { sentry(), cutter() } },
    { after { delay = 6, west { drone(), cutter() }, arena.door { plasma(), sentry() } } },
  },
}
