-- The Forgemaster: the giant stands in its scaffold through six waves, and at the seventh it wakes.
local effects = require "prefabs.effects"
local enemies = require "prefabs.enemies"
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"

local foes, after = kit.foes, kit.after
local arena, west, east = foundry.cradle, foundry.west, foundry.east
local sentry, cutter, welder, bomb = foes.sentry_robot, foes.cutter_robot, foes.welder_robot, foes.walking_bomb
local plasma, strider, launcher, drone = foes.plasma_gunner, foes.strider_robot, foes.missile_robot, foes.hunter_drone

local giant = foes.forgemaster { at = 46, from = "doorway", attack = 17 }
local sleeper = { name = "Sleeper", position = { 46, 0 },
  components = { { "Group", order = order.scenery + 3, colour = "#9c7c84", alpha = 0.85 } },
  children = { parts.find(enemies.forgemaster(), "Look") } }
local current = { name = "Current", position = { 46, 10 },
  children = {
    effects.electricity { at = { -4, -1 }, size = 1.6 }, effects.electricity { at = { 4, 1 }, size = 1.6 },
  } }
local awakening = { name = "Awakening", position = { 46, 9 },
  components = { { "Shake2" }, parts.when_shown({ { hide = ref(sleeper) }, { hide = ref(current) } }, 1.9) },
  children = { effects.big_blast { at = { -4, 0 }, sound = "blasts/big" }, effects.big_blast { at = { 4, 0 } } } }

return kit.survival {
  location = 3, number = 10, theme = kit.themes.foundry.burning, layout = arena.layout,
  name = { "The Forgemaster", "Хозяин кузни", "El Forjador", "Der Schmiedemeister", "O Mestre da Forja" },
  kit.gun { "Compactxm8", at = 22 }, kit.gun { "P2000", at = 16 },
  sleeper,

  wave = "SLevel19", leader = giant,
  opening = { east { welder(), cutter() }, arena.door { cutter() } },
  groups = {
    -- Its builders.
    { arena.door { cutter(), welder() }, east { sentry(), sentry() } },
    { arena.scaffold { plasma(), sentry() }, west { drone(), bomb() } },
    -- Its guard.
    { arena.door { strider(), cutter() }, after { delay = 5, arena.scaffold { launcher() } } },
    { east { drone(), cutter() }, arena.door { bomb(), cutter() },
      after { delay = 6, arena.scaffold { sentry(), cutter() } } },
    { arena.scaffold { cutter(), plasma() }, after { delay = 5, west { launcher(), welder() } } },
    -- The current goes on.
    { current, arena.west_hook { strider(), welder() }, after { delay = 5, arena.scaffold { cutter(), strider() } } },
    { awakening, after { delay = 1.5, giant,
      kit.phase { of = giant, left = 0.75, arena.scaffold { strider(), sentry() }, kit.salvo { 24, 32 } },
      kit.phase { of = giant, left = 0.45, east { launcher(), launcher() }, kit.blaze { at = 39, size = 1.6 },
        kit.salvo { 20, 28, 36 } },
      -- The last of its guard drops from the scaffold.
      kit.phase { of = giant, left = 0.2, arena.scaffold { strider(), strider() } } } },
  },
}
