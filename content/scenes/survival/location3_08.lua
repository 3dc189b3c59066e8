-- Shield Wall: shielded juggernauts come by turns from either side, with plasma to flush the hero off the deck.
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local arena, west, east = foundry.switchyard, foundry.west, foundry.east
local sentry, cutter, plasma, drone = foes.sentry_robot, foes.cutter_robot, foes.plasma_gunner, foes.hunter_drone

return kit.survival {
  location = 3, number = 8, theme = kit.themes.foundry.storm, layout = arena.layout,
  name = { "Shield Wall", "Стена щитов", "Muro de escudos", "Schildwall", "Parede de escudos" },
  kit.gun { "Compactxm8", at = 24 }, kit.gun { "P2000", at = 40 }, kit.gun { "Minigun", at = 32, up = 4 },
  kit.live_wire { at = 8, box = 11 },

  wave = "SLevel17", leader = foes.carrier { crew = { foes.carrier_grenadier() } },
  opening = { arena.door { foes.juggernaut { health = 600 } }, after { delay = 7, arena.west_pylon { plasma() } } },
  groups = {
    { arena.door { plasma(), cutter() }, west { foes.juggernaut { health = 600 } } },
    { east { drone() }, after { delay = 5, arena.east_pylon { plasma(), cutter() }, west { cutter(), cutter() } } },
    { kit.live_wire { at = 54, box = 51 }, arena.door { foes.juggernaut() },
      after { delay = 8, arena.west_pylon { sentry(), cutter() } } },
    { arena.west_pylon { plasma(), sentry() }, after { delay = 5, west { cutter(), sentry() } } },
  },
}
