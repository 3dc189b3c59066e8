-- The Pour: bombs walk through the fire jets, which the hero has to time.
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local arena = foundry.casting_floor
local sentry, cutter, welder, bomb = foes.sentry_robot, foes.cutter_robot, foes.welder_robot, foes.walking_bomb
local plasma = foes.plasma_gunner

return kit.survival {
  location = 3, number = 4, theme = kit.themes.foundry.casting, layout = arena.layout,
  name = { "The Pour", "Разливка", "La colada", "Der Abstich", "A corrida do aço" },
  kit.gun { "Compactxm8", at = 23 }, kit.gun { "Scar", at = 41 },

  wave = "SLevel7", leader = foes.juggernaut(),
  opening = { arena.east_door { bomb(), sentry() }, arena.west_door { welder() } },
  groups = {
    { arena.west_door { bomb(), sentry(), bomb() }, arena.east_door { welder(), plasma() } },
    { arena.east_door { bomb(), cutter(), sentry() }, arena.west_door { welder() } },
    { arena.west_door { sentry(), bomb() }, arena.east_door { welder(), cutter() } },
    { arena.east_door { plasma(), bomb() }, arena.west_door { cutter(), sentry() } },
    { arena.west_door { welder(), sentry(), bomb() } },
    { arena.east_door { bomb(), cutter() }, after { delay = 5, arena.west_door { welder() } } },
  },
}
