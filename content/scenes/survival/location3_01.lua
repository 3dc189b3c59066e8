-- Dead Metal: the scrap gets up and walks, and a strider comes to see why.
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local arena, west, east = foundry.scrapyard, foundry.west, foundry.east
local sentry, cutter = foes.sentry_robot, foes.cutter_robot

return kit.survival {
  location = 3, number = 1, theme = kit.themes.foundry.smog, layout = arena.layout,
  name = { "Dead Metal", "Мёртвый металл", "Metal muerto", "Totes Metall", "Metal morto" },
  kit.gun { "Compactxm8", at = 24 }, kit.barrel(17), kit.barrel(47),

  wave = "SLevel12", leader = foes.strider_robot(),
  opening = { arena.east_heap { sentry(), sentry() }, west { sentry() } },
  groups = {
    -- The saws come out of the heap on their own before they join the guns.
    { arena.west_heap { cutter(), cutter() }, after { delay = 4, east { sentry() } } },
    { arena.magnet { sentry(), sentry() }, west { cutter(), sentry() },
      after { delay = 4, arena.east_heap { cutter() } } },
    { arena.west_heap { sentry(), cutter(), cutter() }, east { cutter(), cutter() } },
    { arena.east_heap { cutter(), cutter(), sentry() }, west { cutter(), cutter() } },
    -- The strider looks round the yard alone before the last of the scrap gets up.
    { after { delay = 6, arena.west_heap { cutter(), cutter() }, arena.magnet { cutter(), sentry() } } },
  },
}
