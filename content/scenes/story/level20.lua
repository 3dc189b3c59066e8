-- The truck whose rockets brought the company down: walk up its range through the salvos, and catch it at its stand.
local kit = require "prefabs.kit"
local sets = require "prefabs.desert_sets"
local foes, ground = kit.foes, kit.ground

local spotter = kit.tower { at = 96, height = 6 }
local magazine = kit.bunker(196)
local ridge_post = kit.bunker(306)

local truck = foes.rocket_truck { health = 2300, brain = { fireDelay = 6.5 } }
local loader = foes.heavy_gunner { at = 408, from = "above" }
local far_deck = kit.platform { at = 397, width = 8, height = 4.2 }

local function volley(delay, marks)
  marks.from, marks.kind = 411, marks.kind or "FlyRaceta7"
  return kit.after { delay = delay, kit.salvo(marks) }
end

--- The truck sweeps the arena one way and back, closes in from both ends, and then leaves only gaps.
local function barrage(level)
  local volleys = {}
  for start = 0, 44, 22 do
    table.insert(volleys, {
      volley(start, { 398, 387, 376 }), volley(start + 6, { 381, 392, 403 }),
      volley(start + 12, { 374, 404, 380, 398 }), volley(start + 15, { 377, 389, 401, kind = "FlyRaceta07" }),
    })
  end
  local object = { name = "Barrage", children = level:put(volleys) }
  object.components = {
    { "WhenEmpty", slider = ref(level.foes[truck].object, "Bar"), calls = { { hide = ref(object) } } },
  }
  return object
end

local stand = {
  kit.announce {
    heading = { "Rocket truck", "Ракетная установка", "Camión lanzacohetes", "Raketenwerfer", "Lança-foguetes" },
    caption = { "The Thunderer", "Громовержец", "El Tronador", "Der Donnerer", "O Trovejante" },
  },
  kit.journey { truck, from = 438, to = 410, speed = 9, arrival = barrage },
  -- Its crew come out in turns to keep the hero down on the ground, where its shells can find him.
  kit.phase { of = truck, left = 0.8, foes.rifleman() },
  kit.phase { of = truck, left = 0.5, foes.para_rifleman(394), foes.hook_fighter(),
    foes.rifleman { from = "left" }, kit.gun { "Compactxm8", at = 390 } },
  kit.phase { of = truck, left = 0.25, kit.blaze { at = 412, up = 3 }, kit.napalm(402),
    foes.commando { at = 375, from = "above" }, foes.grenadier(406) },
  kit.phase { of = truck, sets.cook_off { 416, 404, 422, 392, 428 } },
}

return kit.mission {
  number = 20, theme = kit.themes.desert.thunder, music = "music/boss",
  name = { "Rolling Thunder", "Раскаты грома", "Trueno rodante", "Rollender Donner", "Trovão rolante" },
  ground = {
    ground.flat(44), ground.hill(14, -2), ground.flat(6), ground.hill(14, -2), ground.flat(34),         -- to 112
    ground.hill(16, -2.5), ground.flat(130), ground.climb(32, 6), ground.flat(190),
  },
  landmarks = {
    { "burnt_lorry", 22 }, { "plane_wreck", 86 }, { "rocket_stack", 172 }, { "radar", 184 }, { "rocket_stack", 210 },
    { "rocket_stack", 326 }, { "radar", 366 }, { "rocket_stack", 392 }, { "rocket_stack", 404 },
    { "rocket_stack", 420 },
  },

  -- The target area, all craters. The first salvo shows what a hit does.
  kit.demolition { at = 38, when = 12, "water_tower", "rubble" },
  kit.salvo { 54, 61, 68, when = 36 }, spotter,
  kit.ambush { at = 70, foes.sniper { on = spotter }, foes.heavy_gunner(94), foes.commando() },
  kit.salvo { 108, 115, 122, 129, when = 94 },

  -- A glimpse of the truck, which backs away behind its rearguard.
  kit.take_off { foes.rocket_truck { asleep = true }, from = 152, to = 236, speed = 13, when = 126 },
  kit.ambush { at = 120, foes.kneeling_gunner(140), foes.rocketeer(144), foes.commando() },
  kit.gun { "Compactxm8", at = 152 },

  -- Its magazine, and what is left of its escort.
  magazine, kit.dynamite_box(188), kit.cover { at = 172, kind = "sandbags" },
  kit.combat_zone {
    at = 160, kind = "AICANVAS5", key = foes.gatling_jeep(),
    groups = {
      { foes.kneeling_gunner { on = magazine }, foes.flamer(), foes.commando { at = 163, from = "above" },
        kit.stop_marker(194) },
      { kit.after { delay = 3, foes.rocketeer() } },
    },
  },
  kit.gun { "Scar", at = 216 },

  -- A lorry load of rockets does not make it, and the ridge is held to the last.
  kit.crash { foes.lorry(), when = 210, from = 260, to = 240 },
  kit.salvo { 262, 270, 278, 286, when = 240, kind = "FlyRaceta07" }, ridge_post,
  kit.ambush { at = 280, foes.kneeling_gunner { on = ridge_post }, foes.heavy_gunner(300), foes.grenadier(310),
    foes.hook_fighter { from = "left" } },

  -- A quiet stretch, and all that the hero can carry.
  kit.grenades(336), kit.gun { "P2000", at = 350 }, kit.gun { "Compactxm8", at = 360 },

  -- The stand. The truck comes when its loader falls; its shells go under the decks, but its rockets do not.
  -- A gunner holds the far deck, so that the hero has to take it before he can shelter there.
  kit.platform { at = 384, width = 8, height = 4.2 }, far_deck,
  kit.combat_zone {
    at = 372, kind = "AICANVAS2", key = truck,
    groups = { { loader, foes.kneeling_gunner { on = far_deck } }, { foes.grenadier() },
      { kit.phase { of = loader, stand } } },
  },
}
