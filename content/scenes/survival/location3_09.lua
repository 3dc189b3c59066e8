-- Meltdown: eight waves with no pause between them, as the roof comes down and the spilt melt burns.
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local arena, west, east = foundry.casting_floor, foundry.west, foundry.east
local sentry, cutter, welder, bomb = foes.sentry_robot, foes.cutter_robot, foes.welder_robot, foes.walking_bomb
local plasma, strider, launcher, drone = foes.plasma_gunner, foes.strider_robot, foes.missile_robot, foes.hunter_drone

return kit.survival {
  location = 3, number = 9, theme = kit.themes.foundry.meltdown, layout = arena.layout,
  name = { "Meltdown", "Прорыв металла", "Fusión total", "Kernschmelze", "Fusão total" },
  kit.gun { "Compactxm8", at = 23 }, kit.gun { "P2000", at = 41 }, kit.gun { "Minigun", at = 3 },
  kit.blaze { at = 6, up = 8, size = 1.5 }, kit.blaze { at = 56, up = 8, size = 1.3 },

  wave = "SLevel8", leader = foes.mammoth(),
  -- The whole shift is called out as the roof comes down: striders and launchers at the doors, welders and bombs
  -- through the fire.
  opening = { arena.east_door { welder(), cutter() }, arena.west_door { cutter(), cutter() } },
  groups = {
    { arena.west_door { strider(), cutter() }, arena.east_door { welder(), plasma() },
      after { delay = 4, kit.salvo { 24, 32, 40 } } },
    { arena.east_door { launcher(), welder() }, west { drone() } },
    -- Where the roof falls in, the floor burns for a while.
    { kit.salvo { 22 }, after { delay = 2.5, kit.napalm { at = 22, width = 4 } },
      arena.west_door { bomb(), welder() } },
    { arena.east_door { strider(), welder() } },
    { kit.salvo { 42 }, after { delay = 2.5, kit.napalm { at = 42, width = 4 } },
      arena.west_door { launcher(), cutter() } },
    { arena.east_door { bomb(), cutter() } },
    { arena.west_door { welder(), strider() } },
    { after { delay = 5, arena.west_door { bomb(), cutter() } } },
  },
}
