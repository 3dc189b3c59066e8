-- The gunship hunts the hero up the last ridge, and fights him on the summit: three times it comes out of the storm.
local kit = require "prefabs.kit"
local pass = require "prefabs.pass"
local foes, ground = kit.foes, kit.ground

local summit, width = 330, 52
local left, right = summit + 9, summit + width - 9 -- the ends of the gunship's beat

--- It passes high overhead, out of reach, as the hero reaches `x`, and its rockets follow.
local function strafing(x)
  return kit.ambush { at = x, pass.flyover(x), kit.after { delay = 1, kit.salvo { x + 40, x + 33, x + 26 } } }
end

local refuge = kit.building { at = 168, width = 14, height = 7.5, blank = true }
-- Lighter than a gunship's full armour, as it comes three times and the hero meets each round more worn; the last
-- round, shielded, keeps the most.
local first, second = foes.gunship { health = 2200 }, foes.gunship { health = 2300 }
local last = foes.gunship { health = 3000 }

local third_round = {
  kit.airdrop { at = summit + 36, foes.commando(), foes.hook_fighter(), foes.heavy_gunner(), foes.commando() },
  kit.after { delay = 1, kit.gun { "Minigun", at = summit + 26 } },
  kit.after { delay = 5, kit.salvo { summit + 8, summit + 20, summit + 32, summit + 44 } },
  kit.after { delay = 10, pass.gunship { last, from = right + 36, to = left, back = right, up = 10.5, speed = 9,
    fires = 2, shielded = true }, foes.pursuit_helicopter() },
  kit.after { delay = 16, foes.commando { from = "left" }, foes.para_grenadier(summit + 30) },
}
local second_round = {
  foes.para_rifleman(summit + 8), foes.para_rocketeer(summit + 44), foes.para_grenadier(summit + 34),
  kit.after { delay = 1, kit.gun { "Compactxm8", at = summit + 18 } },
  kit.after { delay = 4, foes.commando(), foes.commando { from = "left" } },
  kit.after { delay = 8,
    pass.gunship { second, from = left - 36, to = right, back = left, speed = 8, fires = 1, breaks_off = true },
    kit.after { delay = 4, kit.salvo { summit + 14, summit + 26, summit + 38 } } },
  kit.phase { of = second, third_round },
}

return kit.mission {
  number = 30, theme = kit.themes.snow.summit, music = "music/boss",
  name = { "Eye of the Storm", "Глаз бури", "El ojo de la tormenta", "Im Auge des Sturms", "O olho da tempestade" },
  ground = {
    ground.flat(60), ground.slope(20, 4), ground.flat(22), ground.gorge(7), ground.flat(16), ground.gorge(7),
    ground.step_up(2), ground.flat(62), ground.step_up(3.5), ground.flat(12), ground.step_up(3.5), ground.flat(20),
    ground.gorge(7), ground.flat(23), ground.slope(28, 6), ground.flat(160),
  },
  landmarks = { { "cairn", 26 }, { "tent", 142 }, { "windsock", 300 }, { "observatory", summit + 26 },
    { "cairn", summit + 66 } },
  pass.lightning,

  -- The ridge, in the open.
  strafing(38), kit.ambush { at = 64, foes.kneeling_gunner(88), foes.rocketeer(93), foes.commando(97) },
  kit.sign { at = 99, kind = "pit" }, kit.paratroopers { at = 96, foes.para_rifleman(120), foes.para_grenadier(138) },

  -- The refuge hut.
  refuge, kit.barrel(158), kit.door { at = 170, foes.sentry_robot() },
  kit.ambush { at = 138, foes.roof_gunner { on = refuge, at = 163 }, foes.rifleman(161), foes.hook_fighter(176) },
  kit.gun { "Compactxm8", at = 182 }, strafing(172),

  -- The last steps, and a moment's quiet at the top of them.
  pass.pillbox { at = 218, when = 204, pause = 4 }, kit.sign { at = 224, kind = "pit" },
  kit.ambush { at = 218, foes.kneeling_grenadier(242), foes.commando(248), foes.para_rocketeer(252) },
  strafing(250), kit.gun { "P2000", at = 308 }, kit.gun { "Compactxm8", at = 318 },

  -- The summit. Twice the gunship breaks off and sends its troops, and each time it comes back lower and faster.
  kit.platform { at = summit + 11, width = 8 }, kit.platform { at = summit + 41, width = 8 },
  kit.combat_zone {
    at = summit, width = width, key = last,
    groups = { {
      kit.announce {
        heading = { "Gunship", "Штурмовой вертолёт", "Helicóptero artillado", "Kampfhubschrauber",
          "Helicóptero de ataque" },
        caption = { "The Storm Crow", "Грозовой ворон", "El Cuervo de Tormenta", "Die Sturmkrähe",
          "O Corvo da Tempestade" },
      },
      pass.gunship { first, from = right + 28, to = left, back = right, up = 13, speed = 7, breaks_off = true },
      kit.phase { of = first, second_round },
    } },
  },
}
