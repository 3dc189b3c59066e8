-- Piecework: the line drops saws and welders as fast as it builds them, and the hoist is out of their reach.
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local arena, east = foundry.line, foundry.east
local sentry, cutter, welder, plasma = foes.sentry_robot, foes.cutter_robot, foes.welder_robot, foes.plasma_gunner

return kit.survival {
  location = 3, number = 2, theme = kit.themes.foundry.assembly, layout = arena.layout,
  name = { "Piecework", "Сдельщина", "Trabajo a destajo", "Akkordarbeit", "Trabalho por peça" },
  kit.gun { "Compactxm8", at = 21 }, kit.gun { "Benelly", at = 41 },

  wave = "SLevel6", leader = foes.missile_robot { at = 53, from = "door" },
  opening = { arena.east_hook { cutter(), sentry() }, arena.west_door { cutter(), cutter() } },
  groups = {
    { arena.east_door { welder() },
      after { delay = 4, arena.west_hook { cutter(), cutter() }, arena.east_hook { sentry() } } },
    { arena.west_door { welder(), cutter() }, arena.east_hook { cutter(), cutter() } },
    -- Plasma finds a hero who stays on the hoist.
    { arena.east_door { plasma(), plasma() },
      after { delay = 4, arena.west_hook { cutter(), cutter() }, arena.east_hook { cutter() } } },
    { arena.west_hook { cutter(), cutter() }, arena.east_hook { cutter(), cutter() } },
    { arena.west_door { plasma(), welder(), cutter() }, east { cutter() } },
    { after { delay = 6, arena.east_hook { cutter(), cutter() }, arena.west_door { welder(), sentry(), cutter() } } },
  },
}
