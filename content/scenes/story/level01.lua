-- From the wreck through the fields at dawn: a notice teaches each control, and a search party is there to try it on.
local kit = require "prefabs.kit"
local lessons = require "text.lessons"
local marren = require "prefabs.marren"
local foes, ground = kit.foes, kit.ground

local function control(name) return "hud/controls/" .. name end

local corporal = foes.guard { at = 478, from = "door" }
local sergeant = foes.heavy_gunner { at = 478, from = "door" }

return kit.mission {
  number = 1, theme = kit.themes.old_town.farms, start = 22,
  name = { "Rude Awakening", "Жёсткая посадка", "Duro despertar", "Böses Erwachen", "Duro despertar" },
  ground = {
    ground.flat(70), ground.climb(14, 2), ground.flat(86), ground.bridge(26), ground.flat(70), ground.step_up(2.5),
    ground.flat(34), ground.step_down(3), ground.flat(7), ground.step_up(3), ground.flat(48), ground.hill(50, 3),
    ground.flat(125),
  },
  landmarks = {
    { "windmill", 104 }, { "barn", 216 }, { "haystack", 203 }, { "windmill", 342, mirrored = true },
    { "road_sign", 436 }, { "inn", 497 },
  },

  -- The crash site. Nobody shoots until the hero can run and jump.
  marren.wreck(14),
  kit.notice { at = 36, text = lessons.run, touch = { control "thumb" }, keys = { "A", "D" } },
  kit.notice { at = 58, text = lessons.jump, touch = { control "jump" }, keys = { "Space" } },
  kit.cover { at = 66, kind = "sandbags" },

  -- Crates to try the gun on, a lone sentry, then two who shoot back in earnest.
  kit.notice { at = 91, text = lessons.fire, touch = { control "aim_thumb" },
    keys = { "props/mission/mouse_left", "J" } },
  kit.crate(111), kit.loose_crate(114.5),
  foes.rifleman { at = 130, speed = 0 },
  kit.notice { at = 140, text = lessons.dodge, touch = { control "jump" }, keys = { "Space" } },
  kit.ambush { at = 136, foes.rifleman(), foes.rifleman() },

  -- The farm behind the bridge, and a man whom only a grenade reaches in comfort.
  kit.ambush { at = 176, foes.guard(), foes.rifleman() },
  kit.ambush { at = 200, foes.rifleman(), foes.guard() },
  kit.notice { at = 237, text = lessons.grenade, touch = { "weapons/shots/grenade" }, keys = { "G" } },
  kit.grenades(232), kit.cover { at = 253, kind = "sandbags" }, foes.kneeling_rifleman(257.5),

  -- A gun to take, a ditch to jump, and the search party coming over the hill.
  kit.notice { at = 277, text = lessons.take, touch = { "ui/icons/up" }, keys = { "E" } },
  kit.gun { "Akms", at = 277 },
  kit.ambush { at = 284, foes.rifleman(), foes.rifleman() },
  kit.notice { at = 322, text = lessons.switch, touch = { "weapons/guns/p2000" }, keys = { "1", "2", "3" } },
  kit.ambush { at = 344, foes.rifleman(), foes.guard(), foes.rifleman() },
  kit.notice { at = 414, text = lessons.item, touch = { control "medkit" }, keys = { "Q" } },
  kit.gun { "Compactxm8", at = 424 },

  -- The toll house on the road into town: its sergeant comes out last.
  kit.notice { at = 450, text = lessons.key },
  kit.building { at = 478, width = 14, height = 12, blank = true, wall = "stone_wall" },
  kit.ambush { at = 420, foes.kneeling_rifleman(469), foes.rifleman(473) },
  kit.ambush { at = 454, { corporal, kit.phase { of = corporal, sergeant, foes.rifleman() } } },
  kit.barrier { at = 465, key = sergeant },
}
