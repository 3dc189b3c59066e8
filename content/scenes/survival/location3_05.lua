-- Rolling Stock: new armour is tried out on the hero, one model after another, with the lifts to clear its shells.
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local arena, west, east = foundry.railhead, foundry.west, foundry.east
local sentry, cutter, plasma, drone = foes.sentry_robot, foes.cutter_robot, foes.plasma_gunner, foes.hunter_drone

return kit.survival {
  location = 3, number = 5, theme = kit.themes.foundry.dawn, layout = arena.layout,
  name = { "Rolling Stock", "Подвижной состав", "Material rodante", "Rollendes Material", "Material rodante" },
  kit.gun { "Compactxm8", at = 30 }, kit.gun { "P2000", at = 44 }, kit.barrel(58),

  wave = "SLevel25", leader = foes.missile_tank(),
  -- Each model comes with its proving crew: drones to spot for it, and saws to herd the hero into its fire.
  opening = { arena.east_wagon { sentry() }, after { delay = 3, west { drone() } } },
  groups = {
    { foes.wheeled_tank(), after { delay = 4, arena.west_wagon { cutter(), sentry() } } },
    { foes.flak_tank { from = "left" }, east { drone() },
      after { delay = 8, arena.east_wagon { cutter(), cutter() } } },
    { foes.tank(), after { delay = 7, west { cutter() } } },
    { arena.west_wagon { plasma(), cutter() }, east { drone() } },
    { arena.east_wagon { sentry(), cutter() }, after { delay = 4, west { drone(), plasma() } } },
  },
}
