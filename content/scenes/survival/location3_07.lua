-- Night Shift: the alarm starts the floor saws, and the line turns out striders.
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local arena = foundry.line
local sentry, cutter, welder, strider = foes.sentry_robot, foes.cutter_robot, foes.welder_robot, foes.strider_robot

local foreman = foes.juggernaut { at = 9, from = "door" }

return kit.survival {
  location = 3, number = 7, theme = kit.themes.foundry.night_shift, layout = arena.layout,
  name = { "Night Shift", "Ночная смена", "Turno de noche", "Nachtschicht", "Turno da noite" },
  kit.gun { "Compactxm8", at = 23 }, kit.gun { "P2000", at = 39 },

  wave = "SLevel18", leader = foreman,
  -- Striders off the line, a pair at a time; their bolts pass the presses, so only the hoist keeps the hero clear.
  opening = { arena.east_door { strider() }, after { delay = 4, arena.west_door { welder(), strider() } } },
  groups = {
    { kit.saw { at = 2, to = 16, speed = 3 }, arena.east_door { strider() },
      after { delay = 4.5, arena.west_hook { welder(), sentry() } } },
    { kit.saw { at = 60, to = 46, speed = 3 }, arena.west_door { strider(), sentry() },
      after { delay = 4, arena.east_hook { strider(), cutter() } } },
    -- The foreman clocks on last, and calls for more hands when he is hurt.
    { arena.east_door { strider(), welder() }, after { delay = 5, arena.west_door { strider(), welder() } },
      after { delay = 10, foreman,
        kit.phase { of = foreman, left = 0.6, arena.east_hook { welder(), cutter() } },
        kit.phase { of = foreman, left = 0.3, arena.west_hook { strider() } } } },
  },
}
