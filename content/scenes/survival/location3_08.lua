-- Shield Wall: shielded juggernauts come by turns from either side, with plasma to flush the hero off the deck.
local foundry = require "prefabs.survival.foundry"
local kit = require "prefabs.kit"

local foes, after = kit.foes, kit.after
local arena, west, east = foundry.switchyard, foundry.west, foundry.east
local sentry, cutter, plasma = foes.sentry_robot, foes.cutter_robot, foes.plasma_gunner
local drone, strider = foes.hunter_drone, foes.strider_robot

return kit.survival {
  location = 3, number = 8, theme = kit.themes.foundry.storm, layout = arena.layout,
  name = { "Shield Wall", "Стена щитов", "Muro de escudos", "Schildwall", "Parede de escudos" },
  kit.gun { "Compactxm8", at = 24 }, kit.gun { "P2000", at = 40 }, kit.gun { "Ak74", at = 32, up = 4 },
  kit.live_wire { at = 8, box = 11 },

  wave = "SLevel17", leader = foes.carrier { crew = { foes.carrier_grenadier() } },
  -- Each shield comes with plasma over it, so that the deck is no place to wait for the shield to drop.
  opening = { arena.door { foes.juggernaut { health = 600 } }, after { delay = 7, arena.west_pylon { plasma() } } },
  groups = {
    { west { foes.juggernaut { health = 600 } }, arena.east_pylon { plasma() },
      after { delay = 4, arena.door { cutter() } } },
    { east { drone() }, after { delay = 5, arena.east_pylon { plasma() }, west { strider(), cutter() } } },
    { kit.live_wire { at = 54, box = 51 }, arena.door { foes.juggernaut() },
      after { delay = 8, arena.west_pylon { plasma(), cutter() } } },
    { arena.west_pylon { plasma(), sentry() }, after { delay = 5, west { strider() } } },
  },
}
