-- Assembly Line: up the line from the saws to the last station, where the robots get bigger at every stage, and the
-- lifts bring the first juggernauts down.
local kit = require "prefabs.kit"
local words = require "text.works"
local works = require "prefabs.works"
local foes, ground = kit.foes, kit.ground

local catwalk = kit.platform { at = 86, width = 22, height = 4 }
local paint_shop = kit.building { at = 236, width = 26, height = 9, blank = true }
local first, second = foes.juggernaut { at = 391, health = 800 }, foes.juggernaut { at = 402, attack = 32 }

local function dropped(foe, x) return foe { at = x, from = "above" } end

return kit.mission {
  number = 32, theme = kit.themes.factory.indoors,
  name = { "Assembly Line", "Конвейер", "Línea de montaje", "Am Fließband", "Linha de montagem" },
  ground = {
    ground.flat(132), ground.pit(34, true), ground.flat(104), ground.step_up(3), ground.flat(36), ground.step_down(3),
    ground.flat(150),
  },
  scenery_gap = 7,
  landmarks = {
    { "belt", 22 }, { "belt", 30 }, { "robot_arm", 37 }, { "robot_arm", 103 }, { "belt", 110 }, { "belt", 118 },
    { "robot_arm", 179 }, { "belt", 186 }, { "belt", 196 }, { "charging_pod", 254 }, { "charging_pod", 258 },
    { "charging_pod", 262 }, { "robot_arm", 284 }, { "belt", 322 }, { "belt", 330 }, { "robot_arm", 337 },
    { "robot_arm", 386 }, { "charging_pod", 412 }, { "charging_pod", 416 }, { "charging_pod", 420 },
  },
  works.assembly_line { up = 14.5 },

  -- Cutting: one saw to learn on, then two under a catwalk.
  kit.sign { at = 42, kind = "danger" }, kit.saw(49),
  kit.building { at = 62, width = 10, height = 8, blank = true }, kit.door { at = 62, when = 34, foes.sentry_robot() },
  catwalk, kit.saw { at = 78, to = 86 }, kit.saw { at = 95, to = 88 },
  kit.ambush { at = 66, foes.sniper { on = catwalk, at = 94 }, foes.sentry_robot() },
  kit.ambush { at = 98, dropped(foes.sentry_robot, 120), dropped(foes.sentry_robot, 125) },

  -- Pickling: the carriage crosses the acid bath, and the far side is waiting.
  kit.sign { at = 128, kind = "pit" }, kit.lift { at = 136, to = 162, width = 8, once = "ONPLATROM0" },
  kit.ambush { at = 143, foes.rifleman(170), foes.kneeling_gunner(174), foes.sentry_robot(179) },
  kit.gun { "Compactxm8", at = 172 },

  -- Welding, and the paint shop, out of which the striders walk.
  kit.fire { at = 190, every = 4 }, kit.fire { at = 204, every = 3.4 },
  paint_shop, kit.fan { at = 236, up = 5, size = 1.2 }, kit.barrel(236),
  kit.door { at = 229, when = 206, foes.strider_robot() }, kit.door { at = 243, when = 214, foes.strider_robot() },
  kit.ambush { at = 224, foes.roof_gunner { on = paint_shop, at = 246 }, foes.hook_fighter() },

  -- Arming: a raised floor with the missile racks.
  kit.ambush { at = 268, dropped(foes.strider_robot, 294), dropped(foes.sentry_robot, 286) },
  kit.grenades(300), kit.saw { at = 314, to = 326, speed = 5 },
  kit.gun { "P2000", at = 342 }, kit.gun { "Compactxm8", at = 350 },

  -- Dispatch: two juggernauts come down by lift, and the line goes on dropping sentries as they are damaged.
  kit.platform { at = 370, width = 10, height = 4 }, kit.cover { at = 378, kind = "steel_crate" }, kit.barrel(384),
  kit.combat_zone {
    at = 360, width = 48, kind = "AICANVAS8", key = second, posts = { first, second },
    groups = {
      { dropped(foes.sentry_robot, 386), kit.announce { heading = words.off_the_line, caption = words.juggernaut } },
      {
        kit.phase { of = first, dropped(foes.sentry_robot, 392), kit.gun { "Compactxm8", at = 366 } },
        kit.phase { of = second, left = 0.5, dropped(foes.sentry_robot, 388) },
      },
    },
  },
  -- The zone lets go when its key falls; the line stays shut while the other juggernaut still walks.
  kit.barrier { at = 412, key = first },
}
