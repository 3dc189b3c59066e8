-- Rolling Stock: new armour is tried out on the hero, one model after another, with the lifts to clear its shells.
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local arena, west, east = foundry.railhead, foundry.west, foundry.east
local sentry, cutter, bomb, plasma = foes.sentry_robot, foes.cutter_robot, foes.walking_bomb, foes.plasma_gunner
local drone = foes.hunter_drone

return kit.survival {
  location = 3, number = 5, theme = kit.themes.foundry.dawn, layout = arena.layout,
  name = { "Rolling Stock", "Подвижной состав", "Material rodante", "Rollendes Material", "Material rodante" },
  kit.gun { "Compactxm8", at = 30 }, kit.gun { "P2000", at = 44 }, kit.barrel(58),

  wave = "SLevel25", leader = foes.missile_tank(),
  opening = { arena.east_wagon { sentry() }, west { cutter(), cutter() },
    after { delay = 4, east { sentry(), cutter() } } },
  groups = {
    { foes.wheeled_tank(), arena.west_wagon { cutter(), sentry() } },
    { foes.flak_tank { from = "left" }, arena.east_wagon { sentry(), cutter() },
      after { delay = 8, east { drone(), cutter() } } },
    { foes.tank(), after { delay = 7, west { cutter(), sentry() } } },
    { arena.west_wagon { plasma(), cutter() }, east { sentry(), bomb() } },
    { arena.west_wagon { sentry(), cutter(), sentry() }, after { delay = 4, west { drone(), cutter(), plasma() } } },
  },
}
