-- Cinderfront: through the burning works and the last lorry-load of the Legion to the furnace, in front of which the
-- Marshal's rolling fortress takes its stand.
local finale = require "prefabs.story.finale"
local kit = require "prefabs.kit"
local order = require "prefabs.order"
local story = require "prefabs.story.props"
local words = require "text.works"
local works = require "prefabs.works"
local foes, ground = kit.foes, kit.ground

local burning_shed = kit.building { at = 62, width = 16, height = 9, blank = true }
local rearguard = foes.missile_tank { at = 193, from = "right", attack = 36, crew = { foes.tank_gunner() } }
local fortress = foes.fortress { at = 362, from = "right", attack = 40 }
local first_escort = foes.missile_robot { at = 349, from = "above" }
local second_escort = foes.juggernaut { at = 350, from = "above" }

--- The furnace towers behind the last fight, dimmed so that the fighters stand out against it.
local furnace = {
  name = "Furnace", position = { 357, 0 }, scale = 1.45,
  components = { { "Group", order = order.scenery + 3, colour = "#a87870" } },
  children = {
    story.furnace(0), story.smoking_chimney(0, 1), story.smoking_chimney(0, 2), story.smoking_chimney(0, 3),
  },
}

return kit.mission {
  number = 38, theme = kit.themes.factory.burning, music = "music/boss",
  name = { "Cinderfront", "Огненный рубеж", "Frente de ceniza", "Aschefront", "Frente de cinzas" },
  ground = { ground.flat(96), ground.bridge(24), ground.flat(290) },
  landmarks = {
    { "shot_up_hull", 26 }, { "slag_ladle", 126 }, { "slag_ladle", 240 }, { "shot_up_hull", 288 },
    { "slag_ladle", 302 },
  },
  works.stack { at = 140, height = 20 }, furnace, kit.blaze { at = 26, up = 3 }, kit.blaze { at = 288, up = 3 },

  -- The works are coming down.
  burning_shed, kit.blaze { on = burning_shed, size = 2 }, kit.door { at = 62, when = 32, foes.strider_robot() },
  kit.set_off { at = 20, kit.toppling { "flood_light", at = 44, to = "left" }, kit.toppling { "hopper", at = 49 } },
  kit.demolition { at = 84, "storage_tank", "tyres", when = 44 },
  kit.napalm { at = 108, when = 90 },
  kit.ambush { at = 98, foes.kneeling_gunner(124), foes.plasma_gunner(129) },
  kit.gun { "Compactxm8", at = 134 }, kit.grenades(146),

  -- The last lorry.
  kit.platform { at = 166, width = 8, height = 4 }, kit.barrel(180),
  kit.combat_zone {
    at = 154, kind = "AICANVAS11", key = rearguard,
    groups = {
      { kit.van {
        at = 184, kind = "GoFurg1", foes.rifleman(), foes.guard(), foes.grenadier(), {}, foes.rifleman(), {},
        foes.commando(), {}, foes.guard(), {}, foes.hook_fighter(),
      } },
      { kit.bombing_run { 176 } }, {}, { kit.bombing_run { 162 } }, {}, {},
      { foes.strider_robot { at = 158, from = "above" } },
      { rearguard, kit.gun { "Compactxm8", at = 160 } },
    },
  },

  -- The causeway: the Legion's last helicopter comes down, and its crew fight on.
  kit.crash { foes.helicopter { asleep = true }, from = 290, to = 250, when = 214,
    arrival = { kit.after { delay = 0.8, foes.commando(257), foes.heavy_gunner(261) } } },
  kit.set_off {
    at = 250, kit.toppling { "flood_light", at = 266 }, kit.toppling { "flood_light", at = 272 },
    kit.toppling { "hopper", at = 278, to = "left" },
  },
  kit.grenades(276), kit.gun { "P2000", at = 306 }, kit.gun { "Compactxm8", at = 314 },

  -- The fortress. Twice it puts its power into a force field while an escort fights for it, and at the last it calls
  -- rockets down.
  kit.cover { at = 328, kind = "steel_crate" }, kit.platform { at = 342, width = 8, height = 4 },
  kit.combat_zone {
    at = 322, width = 50, key = fortress,
    groups = { {
      kit.announce { heading = words.marshals_own, caption = words.fortress }, fortress,
      kit.phase { of = fortress, left = 0.75, works.shield_up { over = fortress, ceases_fire = true, first_escort },
        foes.para_rifleman(330) },
      kit.phase { of = fortress, left = 0.5, works.shield_up { over = fortress, ceases_fire = true, second_escort },
        kit.gun { "Compactxm8", at = 328 } },
      kit.phase { of = fortress, left = 0.3, kit.salvo { 326, 333, 340, 347 }, foes.para_rifleman(348) },
      kit.phase { of = fortress, left = 0.12, kit.bombing_run { 346, 337, 328 } },
    } },
  },
  finale { at = 376 },
}
