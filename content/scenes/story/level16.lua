-- Run the length of the runway while the bombers take off along it; each one that gets away comes back with bombs.
local kit = require "prefabs.kit"
local sets = require "prefabs.desert_sets"
local foes, ground = kit.foes, kit.ground

local gate_post = kit.tower { at = 62, height = 6 }
local dispersal = kit.bunker(282)
local flak_post = kit.tower { at = 486, height = 6 }

--- A bomber that stands on the runway at `x`, and climbs away over the hero's head as he comes up.
local function departure(x)
  return kit.take_off { foes.bomber_plane(), from = { x, 1.7 }, to = { x - 110, 44 }, speed = 15, when = x - 36 }
end

local function low_pass(when)
  return kit.journey { foes.bomber_plane(), when = when, from = when + 60, to = when - 60, up = 14, speed = 15 }
end

return kit.mission {
  number = 16, theme = kit.themes.desert.airfield,
  name = require("text.story").airstrip,
  ground = { ground.flat(540) },
  landmarks = {
    { "radar", 26 }, { "windsock", 78 }, { "hangar", 106 }, { "hangar", 168 }, { "hangar", 192 }, { "oil_drums", 210 },
    { "storage_tank", 240 }, { "windsock", 262 }, { "hangar", 306 }, { "oil_drums", 344 }, { "radar", 402 },
    { "rocket_stack", 414 }, { "hangar", 452 }, { "control_tower", 472 }, { "windsock", 502 },
  },
  sets.runway { at = 80, to = 500 },

  -- The perimeter.
  kit.cover { at = 46, kind = "barrier" }, gate_post,
  kit.ambush { at = 28, foes.kneeling_gunner(52), foes.sniper { on = gate_post }, foes.guard() },

  -- The first bomber leaves, and shows what the others will do.
  departure(112), kit.ambush { at = 84, foes.guard(106), foes.commando { at = 108, from = "doorway" } },
  kit.bombing_run { 132, when = 112 }, kit.fuel_drum(146),
  kit.ambush { at = 122, foes.rocketeer(149) },
  kit.gun { "Compactxm8", at = 156 },

  -- The apron: the ground crews turn out of the hangars.
  kit.fuel_drum(196), kit.platform { at = 180, width = 8, height = 4 },
  kit.combat_zone {
    at = 160, kind = "AICANVASFurg2", key = foes.gun_truck { at = 197, from = "right" },
    groups = {
      { foes.commando { at = 192, from = "doorway" }, kit.bombing_run { 184, 176, 168 } },
      { foes.rifleman { at = 168, from = "doorway" } },
      { kit.after { delay = 3, foes.heavy_gunner { at = 168, from = "doorway" },
        foes.grenadier { at = 190, from = "doorway" } } },
    },
  },

  -- Open concrete, with nothing to do but watch the marks.
  departure(250), kit.bombing_run { 254, 246, 238, when = 222 }, kit.gun { "Mp5", at = 258 }, dispersal,
  kit.ambush { at = 258, foes.kneeling_gunner { on = dispersal }, foes.heavy_gunner(278), foes.commando(),
    foes.rocketeer(286) },
  low_pass(288),
  kit.take_off { foes.scout_helicopter(), kind = "GoHelicfon", from = { 326, 2 }, to = { 250, 32 }, speed = 9 },
  kit.crate { at = 312, kit.grenades() },

  -- In their hurry they bomb their own fuel.
  kit.demolition { at = 366, "storage_tank", "rubble" },
  kit.airdrop { at = 358, foes.commando(), foes.rifleman(), foes.rocketeer() },
  kit.bombing_run { 398, 390, 382, when = 368 }, departure(424), kit.gun { "Compactxm8", at = 432 },

  -- The end of the runway.
  flak_post, kit.platform { at = 460, width = 8, height = 4 }, kit.stop_marker(480),
  kit.combat_zone {
    at = 446, kind = "AICANVAS7", key = foes.carrier { health = 4200 },
    groups = {
      { foes.sniper { on = flak_post }, foes.heavy_gunner(), foes.commando() },
      { kit.bombing_run { 470, 461, 452 }, foes.guard { at = 452, from = "doorway" } },
      { foes.rocketeer(), foes.commando { at = 452, from = "doorway" } },
      { kit.after { delay = 2, kit.bombing_run { 476, 466, 456 } },
        kit.journey { foes.bomber_plane(), from = 530, to = 400, up = 14, speed = 15 } },
    },
  },
}
