-- Iron Rain: missile robots and bombers work the hollow over, and only a hero who keeps moving is missed.
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local arena, west, east = foundry.scrapyard, foundry.west, foundry.east
local sentry, cutter, bomb, plasma = foes.sentry_robot, foes.cutter_robot, foes.walking_bomb, foes.plasma_gunner
local launcher, drone = foes.missile_robot, foes.hunter_drone

return kit.survival {
  location = 3, number = 6, theme = kit.themes.foundry.storm, layout = arena.layout,
  name = { "Iron Rain", "Железный дождь", "Lluvia de hierro", "Eisenregen", "Chuva de ferro" },
  kit.gun { "Compactxm8", at = 24 }, kit.gun { "Ak74", at = 40 },

  wave = "SLevel26", leader = foes.gunship(),
  -- The launchers dig in on the heaps, and the bombs that come down the slopes herd the hero into their fire.
  opening = { arena.east_heap { launcher() }, after { delay = 3, west { bomb() } } },
  groups = {
    { kit.bombing_run { 40, 32, 24 }, arena.west_heap { launcher() }, after { delay = 3, arena.magnet { bomb() } } },
    { east { drone(), cutter() }, after { delay = 4, kit.salvo { 26, 32, 38 }, arena.west_heap { bomb(), sentry() } } },
    { kit.journey { foes.drone(), from = 92, to = -30, speed = 9 }, arena.east_heap { launcher(), cutter() },
      after { delay = 4, arena.west_heap { cutter() } } },
    { kit.bombing_run { 44, 35, 26 }, west { drone(), bomb() } },
    { arena.west_heap { launcher(), sentry() },
      after { delay = 5, kit.salvo { 40, 32, 24 }, east { bomb(), plasma() } } },
  },
}
