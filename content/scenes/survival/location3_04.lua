-- The Pour: bombs walk through the fire jets, which the hero has to time.
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local arena = foundry.casting_floor
local sentry, welder, bomb, plasma = foes.sentry_robot, foes.welder_robot, foes.walking_bomb, foes.plasma_gunner

return kit.survival {
  location = 3, number = 4, theme = kit.themes.foundry.casting, layout = arena.layout,
  name = { "The Pour", "Разливка", "La colada", "Der Abstich", "A corrida do aço" },
  kit.gun { "Compactxm8", at = 23 }, kit.gun { "Scar", at = 41 },

  wave = "SLevel7", leader = foes.juggernaut(),
  -- The bombs come first on their own, one and then two, to show that the jets do not stop them.
  opening = { arena.east_door { bomb() }, after { delay = 4, arena.west_door { bomb(), bomb() } } },
  groups = {
    -- Welders stroll through the fire that keeps the hero out.
    { arena.west_door { welder(), welder() } },
    { arena.east_door { bomb(), sentry() }, after { delay = 3, arena.west_door { sentry() } } },
    -- Both ends at once: the hero holds the middle third between two jets.
    { arena.west_door { welder() }, arena.east_door { bomb(), sentry() } },
    { arena.east_door { plasma() }, after { delay = 3, arena.west_door { bomb(), bomb() } } },
    { arena.west_door { welder(), sentry() } },
    { after { delay = 4, arena.east_door { bomb(), bomb() } }, after { delay = 9, arena.west_door { welder() } } },
  },
}
