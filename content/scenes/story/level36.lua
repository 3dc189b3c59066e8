-- Proving Ground: the hero has walked on to the Legion's firing range, and is made the target of three trials. The
-- last is the mammoth's.
local kit = require "prefabs.kit"
local text = require "text"
local words = require "text.works"
local works = require "prefabs.works"
local foes, ground = kit.foes, kit.ground

local function trial(number, caption, when)
  return kit.announce { heading = text.format(words.trial, number), caption = caption, when = when }
end

local function pop_up(foe, x) return foe { at = x, from = "below" } end

local butts = kit.bunker(112)
local spotter_tower = kit.tower { at = 262, height = 6 }
local test_gun = foes.assault_gun { at = 286, from = "right" }
local pace_car = foes.escort_car { at = 384, from = "right" }
local mammoth = foes.mammoth { at = 384, from = "right", attack = 40 }
local minder = pop_up(foes.strider_robot, 368)
local second_minder = foes.juggernaut { at = 371, from = "below" }

return kit.mission {
  number = 36, theme = kit.themes.factory.range, music = "music/boss",
  name = { "Proving Ground", "Полигон", "Campo de pruebas", "Testgelände", "Campo de provas" },
  ground = {
    ground.flat(140), ground.hill(18, -2), ground.hill(22, 2.5), ground.hill(18, -2), ground.flat(10),
    ground.hill(20, -2), ground.flat(232),
  },
  scenery_gap = 14,
  landmarks = {
    { "target", 24 }, { "target", 30 }, { "shot_up_hull", 44 }, { "target", 66 }, { "target", 72 },
    { "observation_post", 86 }, { "target", 98 }, { "target", 132 }, { "target", 203 }, { "shot_up_hull", 238 },
    { "shot_up_hull", 310 }, { "target", 338 }, { "target", 367 }, { "observation_post", 376 }, { "shot_up_hull", 410 },
  },

  -- Small arms: the targets come up out of the ground, and shoot back.
  kit.sign { at = 18, kind = "danger" }, trial(1, words.small_arms, 50),
  kit.cover { at = 60, kind = "sandbags" }, kit.barrel(79), butts,
  kit.ambush {
    at = 54, pop_up(foes.kneeling_rifleman, 76), pop_up(foes.kneeling_gunner, 82),
    kit.after { delay = 2.5, pop_up(foes.rifleman, 42), pop_up(foes.kneeling_grenadier, 86) },
  },
  kit.ambush {
    at = 90, pop_up(foes.sentry_robot, 110), foes.sniper { on = butts, at = 115 },
    kit.after { delay = 2, pop_up(foes.commando, 78), pop_up(foes.heavy_gunner, 120) },
  },
  kit.gun { "Compactxm8", at = 128 },

  -- Artillery: through the craters while the shells walk across them, to the gun that is being tried.
  trial(2, words.artillery, 134),
  kit.salvo { 156, 164, 172, when = 138 }, kit.salvo { 200, 192, 184, when = 162 },
  kit.ambush { at = 176, foes.mortar_crew(204), pop_up(foes.strider_robot, 200) },
  kit.bombing_run { 228, 220, 212, when = 198 }, foes.rocket_battery(248),
  kit.gun { "P2000", at = 232 }, spotter_tower, kit.cover { at = 256, kind = "sandbags" },
  kit.ambush { at = 238, foes.sniper { on = spotter_tower } },
  kit.ambush { at = 254, test_gun },
  kit.barrier { at = 282, key = test_gun },
  kit.grenades(322), kit.gun { "Compactxm8", at = 332 },

  -- The mammoth, after its pace car. Twice it hides behind a force field while a minder fights for it; the range's
  -- guns come down as it raises the first, and again at the last.
  kit.bunker(356), kit.barrel(373),
  kit.combat_zone {
    at = 344, width = 50, key = mammoth,
    groups = { {
      pace_car, pop_up(foes.kneeling_gunner, 372), foes.para_rifleman(366),
      kit.phase {
        of = pace_car, trial(3, words.mammoth), mammoth,
        kit.phase { of = mammoth, left = 0.75, works.shield_up { over = mammoth, minder },
          pop_up(foes.heavy_gunner, 354), kit.salvo { 350, 360, 370 } },
        kit.phase { of = mammoth, left = 0.45, works.shield_up { over = mammoth, second_minder },
          kit.gun { "Compactxm8", at = 349 } },
        kit.phase { of = mammoth, left = 0.25, kit.salvo { 348, 358, 368 } },
      },
    } },
  },
}
