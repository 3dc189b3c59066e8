-- Cinderfront: over the slag run, up the skip hoist and across the charging floor, down to the forecourt of the
-- furnace, where the Marshal's rolling fortress halts, digs in and lets out its guard.
local finale = require "prefabs.story.finale"
local kit = require "prefabs.kit"
local order = require "prefabs.order"
local story = require "prefabs.story.props"
local words = require "text.works"
local works = require "prefabs.works"
local foes, ground = kit.foes, kit.ground

local fortress = foes.fortress { at = 396, from = "right", attack = 40 }

--- Out of the fortress's side hatch, above its tracks.
local function hatch(foe) return foe { at = { 393, 4 }, from = "doorway" } end

--- The furnace towers behind the last fight, dimmed so that the fighters stand out against it.
local furnace = {
  name = "Furnace", position = { 391, 0 }, scale = 1.45,
  components = { { "Group", order = order.scenery + 3, colour = "#a87870" } },
  children = {
    story.furnace(0), story.smoking_chimney(0, 1), story.smoking_chimney(0, 2), story.smoking_chimney(0, 3),
  },
}

return kit.mission {
  number = 38, theme = kit.themes.factory.burning, music = "music/boss",
  name = { "Cinderfront", "Огненный рубеж", "Frente de ceniza", "Aschefront", "Frente de cinzas" },
  ground = { ground.flat(70), ground.pit(26, true), ground.flat(84), ground.step_up(9), ground.flat(90),
    ground.step_down(4), ground.flat(8), ground.step_down(5), ground.flat(164) },
  landmarks = {
    { "shot_up_hull", 26 }, { "slag_ladle", 126 }, { "slag_ladle", 214 }, { "shot_up_hull", 288 },
    { "slag_ladle", 330 },
  },
  works.stack { at = 150, height = 20 }, works.stack { at = 246, height = 18 }, furnace,
  kit.blaze { at = 26, up = 3 }, kit.blaze { at = 288, up = 3 },

  -- The slag run: two hanging decks over the melt, and the far bank held by what cannot cross it.
  kit.sign { at = 62, kind = "pit" },
  kit.platform { at = 77, width = 6, height = 2, hanging = true },
  kit.platform { at = 89, width = 6, height = 3, hanging = true },
  kit.ambush { at = 40, foes.strider_robot(110), foes.kneeling_gunner(120), foes.sniper { at = 128 } },
  kit.barrel(123),
  -- Behind the bank the Legion burns what it leaves.
  kit.demolition { at = 128, "storage_tank", "tyres", when = 104 }, kit.napalm { at = 136, when = 118 },
  kit.ambush { at = 116, foes.plasma_gunner(146), foes.plasma_gunner(153), foes.hook_fighter() },
  kit.gun { "Compactxm8", at = 134 }, kit.grenades(150),

  -- The skip hoist: a slow ride up to the charging floor, in view of everyone on it.
  kit.sign { at = 158, kind = "arrow" },
  kit.lift { at = 164, to = 176, rise = 9, width = 7, speed = 3, once = "ONPLATROM3" },
  kit.ambush { at = 162, foes.kneeling_gunner(196), foes.sniper { at = 214 } },

  -- The charging floor, high over the yard: a missile robot at each end, and the air watching.
  kit.cover { at = 190, kind = "steel_crate" }, kit.barrel(228), kit.barrel(253),
  kit.ambush { at = 186, foes.missile_robot(222), foes.rifleman(231) },
  kit.air_raid { when = 204 },
  kit.ambush { at = 214, foes.strider_robot { at = 248, from = "above" }, foes.grenadier(256) },
  kit.ambush { at = 238, foes.scout_helicopter { at = 262, from = "right" }, foes.missile_robot(264) },
  kit.gun { "Compactxm8", at = 240 }, kit.grenades(262),

  -- Down on the causeway the Legion's last helicopter comes down, and its crew fight on.
  kit.crash { foes.helicopter { asleep = true }, from = 330, to = 300, when = 276,
    arrival = { kit.after { delay = 0.8, foes.commando(307), foes.heavy_gunner(311),
      foes.kneeling_gunner(334) } } },
  kit.set_off {
    at = 292, kit.toppling { "flood_light", at = 316 }, kit.toppling { "hopper", at = 322, to = "left" },
  },
  kit.gun { "P2000", at = 344 }, kit.gun { "Compactxm8", at = 352 },

  -- The forecourt. The fortress rolls up from the furnace and halts; from then on the fight is the hero's gantry
  -- against its guns, and each time it is hurt the Marshal sends out more: his guard by the hatch, then the air,
  -- then the last of the robots.
  kit.platform { at = 376, width = 8, height = 4 }, kit.platform { at = 370, width = 6, height = 8 },
  kit.cover { at = 383, kind = "steel_crate" },
  kit.combat_zone {
    at = 366, width = 40, key = fortress,
    groups = { {
      kit.announce { heading = words.marshals_own, caption = words.fortress }, fortress,
      kit.after { delay = 3, hatch(foes.guard), kit.after { delay = 2.5, hatch(foes.commando) } },
      kit.phase { of = fortress, left = 0.8, hatch(foes.missile_robot), hatch(foes.guard),
        kit.bombing_run { 386, 378, 370 } },
      kit.phase { of = fortress, left = 0.55, foes.scout_helicopter { at = 380, from = "right" }, hatch(foes.guard),
        kit.gun { "Compactxm8", at = 368 } },
      kit.phase { of = fortress, left = 0.3, hatch(foes.strider_robot), foes.sentry_robot { at = 386, from = "above" } },
    } },
  },
  finale { at = 410 },
}
