-- Every Door: the Marshal's own halls, where all that the Legion has left waits behind the doors. They open one by
-- one, then in pairs, and in the last hall all at once.
local kit = require "prefabs.kit"
local words = require "text.works"
local foes, ground = kit.foes, kit.ground

local function hall(x, width) return kit.building { at = x, width = width, height = 10, blank = true } end

local barracks, armoury, guardroom, last_hall = hall(164, 44), hall(262, 44), hall(336, 26), hall(400, 44)
local door_keeper = foes.juggernaut { at = 415, health = 550 }
local captain = foes.missile_robot { at = 408, from = "door" }

return kit.mission {
  number = 37, theme = kit.themes.foundry.indoors, music = "music/factory",
  name = { "Every Door", "Все двери", "Todas las puertas", "Alle Türen", "Todas as portas" },
  ground = {
    ground.flat(116), ground.bridge(18), ground.flat(70), ground.slope(20, 5), ground.flat(70), ground.bridge(12),
    ground.flat(164),
  },
  landmarks = {
    { "banner", 30 }, { "banner", 61 }, { "banner", 83 }, { "banner", { 153, 10 } }, { "banner", { 175, 10 } },
    { "banner", 194 }, { "banner", { 251, 15 } }, { "banner", { 273, 15 } }, { "banner", 312 },
    { "banner", { 382, 15 } }, { "banner", { 398, 15 } }, { "banner", { 414, 15 } },
  },

  -- The lodge: one at a time.
  hall(50, 12), hall(72, 12), hall(98, 20), kit.barrel(80),
  kit.door { at = 50, when = 22, foes.rifleman() }, kit.door { at = 72, when = 44, foes.commando() },
  kit.door { at = 93, when = 70, foes.hook_fighter() }, kit.door { at = 103, when = 74, foes.sentry_robot() },
  kit.gun { "Compactxm8", at = 112 },

  -- The barracks: in pairs, one ahead and one behind.
  barracks, kit.platform { at = 164, width = 8, height = 4 },
  kit.ambush { at = 124, foes.roof_gunner { on = barracks, at = 146 }, foes.kneeling_gunner(152) },
  kit.door { at = 181, when = 154, foes.strider_robot() }, kit.door { at = 149, when = 158, foes.commando() },
  kit.door { at = 173, when = 186, foes.sentry_robot() }, kit.ambush { at = 186, foes.grenadier(206) },
  kit.gun { "Compactxm8", at = 228 }, kit.grenades(224),

  -- The armoury: the heavy ones, and ten of the guard who turn out one after another.
  armoury, kit.barrel(263),
  kit.door { at = 258, when = 228, foes.missile_robot() }, kit.door { at = 268, when = 238, foes.bomber() },
  kit.door { at = 279, when = 250, foes.juggernaut { health = 800 } },
  kit.gun { "Compactxm8", at = 308 },
  guardroom, kit.platform { at = 316, width = 7, height = 4 }, kit.barrel(336),
  kit.ambush { at = 300, foes.roof_gunner { on = guardroom, at = 344 } },
  kit.ambush {
    at = 311, foes.guard { at = 330, from = "door" }, foes.guard { at = 342, from = "door" }, foes.kneeling_gunner(338),
    kit.after { delay = 2, foes.rifleman() }, kit.after { delay = 3, foes.grenadier() },
    kit.after { delay = 5, foes.guard() }, kit.after { delay = 6, foes.rifleman() },
    kit.after { delay = 8, foes.guard() }, kit.after { delay = 9, foes.flamer() },
    kit.after { delay = 11, foes.heavy_gunner() },
  },
  kit.gun { "P2000", at = 358 }, kit.gun { "Compactxm8", at = 366 },

  -- The last hall. When its keeper falls, the doors that were still shut open together.
  last_hall, kit.platform { at = 384, width = 8, height = 4 },
  kit.combat_zone {
    at = 374, width = 48, kind = "AICANVAS10", key = captain,
    posts = { door_keeper, foes.kneeling_grenadier(401), foes.hook_fighter(387) },
    groups = { {
      kit.announce { heading = words.last_stand, caption = words.guard }, foes.roof_gunner { on = last_hall, at = 404 },
      kit.phase { of = door_keeper, kit.gun { "Compactxm8", at = 384 }, kit.after {
        delay = 2, captain, foes.sentry_robot { at = 422, from = "door" },
        foes.strider_robot { at = 408, from = "door" },
      } },
    } },
  },
}
