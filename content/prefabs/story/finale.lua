-- The ending of the last mission: the company puts the furnace out.
local cast = require "prefabs.story.cast"
local effects = require "prefabs.effects"
local ending = require "prefabs.story.ending"
local frame = require "prefabs.story.frame"
local props = require "prefabs.story.props"
local staging = require "prefabs.story.staging"
local themes = require "prefabs.themes"
local w = require "prefabs.widgets"
local words = require "text.story"

local group, after, before = staging.group, staging.after, staging.before
local furnace_x, last_blast = 6, 12.14

--- Runs in from the left to `x`, and fires with the rest.
local function soldier(who, x, mover)
  -- The mover sets its soldier's parameters too, which the beats leave nothing to show.
  local actor = who { at = x - 20, on = { OTD = {}, ["shoot Bool"] = {}, Uzione = {} }, beats = {
    { 0, "run" }, { 20 / mover.speed }, { 8, "aim_high" }, { 8.8, "fire_high" }, { 11.9 }, { 12.6, "brandish" },
  } }
  return staging.entrance(actor, x, mover)
end

local ash = cast.ash {
  at = -29, on = { ["shoot Bool"] = { "fire_high" } },
  beats = { { 0, "run", to = 20 }, { 1.9, "aim" }, { 6.6, "talk" }, { 8, "aim_high" }, { 12.6, "brandish" } },
}
local soldiers = group {
  name = "Soldiers", active = false, ash,
  soldier(cast.vera, -12.5, { "Goenemy2", speed = 9.5 }),
  soldier(cast.max, -16, { "Goenemy3", speed = 9 }),
  soldier(cast.yuri, -19.5, { "Goenemy7", speed = 8.5 }),
  staging.entrance(cast.sam { at = -43, pose = { "wave" }, on = { ["shoot Bool"] = { "run" } } }, -23,
    { "Goenemy6", speed = 8 }),
}
local scott = cast.scott {
  at = -2, holds = cast.shovel, on = { M16 = { "talk" }, M15 = {} },
  beats = { { 0, "dig" }, { 3.6, turn = true }, { 7.4, "run", to = -3.4, turn = true }, { 7.8, "kneel" },
    { 12.6, "brandish" } },
}

local function chimney(number, falls_at, way)
  return props.chimney(furnace_x, number, {
    before(falls_at, effects.smoke { at = { 0, 6 }, size = 1.6, colour = "#2a2430" }),
    components = { staging.playing {
      rotation = { { falls_at, 0 }, { falls_at + 1.2, -100 * way, "in" } },
      x = { { falls_at, 0 }, { falls_at + 1.2, 9 * way, "linear" } },
      y = { { falls_at, 0 }, { falls_at + 0.4, 2.5, "out" }, { falls_at + 1.2, -10.4, "in" } },
    } },
  })
end

local function blast(x, y, size, also)
  return group {
    name = "Boom", active = false, position = { furnace_x + x, y },
    effects.big_blast { size = size, sound = "blasts/big" }, effects.debris { size = 2 }, also or false,
  }
end
local booms = { blast(-4, 11, 1), blast(4, 11, 1.1), blast(0, 5, 2, effects.smoke { at = { 0, 6 }, size = 3 }) }

local hits = {}
for i = 0, 14 do
  hits[i + 1] = after(8.9 + i * 0.2, effects.sparks { at = { furnace_x - 6 + i * 7 % 9, 5 + i * 5 % 6 }, size = 1.6 })
end

local white_out = w.image { name = "White out", colour = "#ffffff", components = { { "Animator", controller = {
  parameters = { panelka = "bool" },
  layers = { { start = "clear", transitions = { { from = "clear", to = "white", when = { "panelka" }, blend = 1.1 } },
    states = {
      clear = { clip = { length = 1, tracks = { ["."] = { alpha = { { 0, 0 } } } } } },
      white = { clip = { length = 1, tracks = { ["."] = { alpha = { { 0, 1 } } } } } },
    } } },
} } } }

local canvas = frame {
  open_at_once = true, overlay = white_out,
  lines = {
    shown = { { 1.2, cast.marshal, words.my_furnace, ends = 4.4 }, { 4.5, cast.scott, words.put_it_out, ends = 6.6 } },
    text1 = { { 0.6, cast.ash, words.with_pleasure } },
  },
}

return ending {
  name = "finale", frame = canvas, epilogue = "Epilogue",
  set = staging.set(themes.foundry.burning, {
    clear = { { -26, 26 } }, soldiers, scott, booms, hits,
    before(last_blast, props.furnace(furnace_x)), after(last_blast, props.cold_furnace(furnace_x)),
    chimney(1, 11, -1), chimney(3, 11.57, 1), chimney(2, last_blast, 1),
    cast.marshal { at = 11, left = true, holds = false, beats = {
      { 0 }, { 1.2, "rant", "talk" }, { 4.4, "shiver" }, { 8.6, "run", "rant", to = 9, turn = true },
      { 9.6, "kneel", "shiver" }, { last_blast, "death" },
    } },
  }),
  camera = {
    { 0, -4, 29 }, { 1.2, -3, 28 }, { 2, 10, 12 }, { 4.4, 10, 11 }, { 4.5, -5.5, 11, cut = true }, { 7.6, -7, 10 },
    { 8.8, -1, 29 }, { 15, 0, 31 },
  },
  jolts = { 11, 11.57, last_blast },
  script = function(refs)
    return {
      "ControlLevelPOSLED", joistick = refs.joysticks, Buttons = refs.buttons, Healh = refs.health,
      P1 = refs.hero, P2 = refs.camera, store = ref(canvas), panelka = ref(canvas), soldati = ref(soldiers),
      anim = ref(scott), anim2 = ref(canvas), anim3 = ref(ash), anim4 = ref(white_out),
      Boom = ref(booms[1]), Boom2 = ref(booms[2]), Boom3 = ref(booms[3]),
      PanelWin = refs.win_panel, Restart = refs.restart, Exit = refs.exit,
    }
  end,
}
