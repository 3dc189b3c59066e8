-- The opening story: the Marshal at his furnace, and the company's helicopter shot down over Marren.
local cast = require "prefabs.story.cast"
local effects = require "prefabs.effects"
local intro = require "prefabs.story.intro"
local order = require "prefabs.order"
local props = require "prefabs.story.props"
local staging = require "prefabs.story.staging"
local themes = require "prefabs.themes"
local w = require "prefabs.widgets"
local words = require "text.story"

local group, prop, playing, after = staging.group, staging.prop, staging.playing, staging.after

-- The flight is shown 13.8 s into the story and hit at 36.7 s. Its own times count from its showing.
local hover, crash_site = { 0, 15 }, { 13, 1.6 }

local hearth = staging.set(themes.foundry.burning, {
  name = "Hearth", clear = { { -20, 22 } }, props.hearth(0),
  prop("books", { at = { -12.5, 0 } }), prop("piano", { at = { -17.5, 0 } }),
  prop("rocking_horse", { at = { -7, 0 }, components = { playing(props.into_the_fire(5.4, 7)) } }),
  cast.adjutant { at = -9.8, beats = { { 0, "idle" }, { 5.3, "throw" }, { 6, "idle" }, { 9.6, "salute" } } },
  after(6.3, effects.blast { at = { 0, 3 }, sound = "blasts/napalm" }),
})

local function at_the_door(who, x)
  return who { at = { x, -1.3 }, left = true, scale = 0.5, holds = false, order = order.vehicles + 1 }
end

local helicopter = props.helicopter { at = { -34, 19 }, at_the_door(cast.ash, 0.55), at_the_door(cast.scott, -0.55) }
helicopter.components = { { "Animator", controller = { parameters = { start = "bool" }, layers = { {
  start = "flying", transitions = { { from = "flying", to = "hovering", when = { "start" }, blend = 1 } },
  states = {
    flying = { clip = { length = 1, tracks = { ["."] = { rotation = { { 0, -9 } } } } } },
    hovering = { clip = { length = 1, tracks = { ["."] = { rotation = { { 0, 0 } } } } } },
  },
} } } } }

local function rocket(name, from, to, seconds, sound)
  local dx, dy = to[1] - from[1], to[2] - from[2]
  local trail = { "Particles", picture = "effects/particles/puff", rate = 40, loop = true, life = 0.9, size = 0.5,
    sizes = { 0.6, 1.6 }, colours = { "#ffe0b0", "#b8aab0a0", "#8a809000" }, order = order.shots - 1 }
  return group {
    name = name, active = false, position = from,
    components = { sound, playing { x = { { 0, 0 }, { seconds, dx, "linear" } },
      y = { { 0, 0 }, { seconds, dy, "linear" } } } },
    staging.before(seconds, prop("enemies/shots/missile", {
      rotation = math.deg(math.atan(-dy, -dx)), order = order.shots, components = { trail },
      prop("enemies/shots/exhaust", { at = { 1.3, 0 }, order = order.shots }),
    })),
  }
end

local falling = props.helicopter { name = "Falling", at = hover, effects.fire { at = { 2, 1 }, size = 1.4 } }
falling.components = { playing { rotation = { { 0, 0 }, { 0.5, 14 }, { 1.4, -28 } } } }

local wreck = group {
  name = "Wreck", active = false, position = crash_site,
  components = { { "WhenShown", calls = { { hide = ref "Falling" } } } },
  prop("enemies/aircraft/transport", { recolour = props.burnt, scale = { -1, 1 }, rotation = -16 }),
  effects.big_blast { size = 1.3 }, effects.fire { at = { -2, 1 }, size = 1.3 }, effects.fire { at = { 3, -1.5 } },
  after(2.2, cast.ash { at = { 8, -1.6 }, beats = {
    { 0, "kneel" }, { 1.2, "idle" }, { 1.9, "talk" }, { 3.6, "aim" }, { 4.6, "walk", "aim", to = 10 }, { 7.5, "idle" },
  } }),
}

local flight = staging.set(themes.old_town.dawn, {
  name = "Flight", active = false, seed = 3, clear = { { 4, 26 } },
  staging.entrance(helicopter, hover, { "GoHelicfon4", speed = 6 }),
  rocket("First rocket", { 34, 0 }, { -22, 32 }, 1.5, staging.sound "enemies/rocket"),
  rocket("Second rocket", { 30, 0 }, { -34, 21 }, 1.6, staging.sound "enemies/rocket"),
  rocket("Third rocket", { 52, -2 }, hover, 2, staging.sound("enemies/bomb_fall", { enabled = false })),
  effects.big_blast { name = "Hit", at = hover, active = false },
  group {
    name = "Fall", active = false, staging.moved(falling, crash_site, { "GoHelicfon5", speed = 14, Boom = ref(wreck) }),
  },
  wreck,
})

local caption = w.label {
  name = "Caption", active = false, text = words.marren, font = 54, colour = "gold", size = { 1140, 90 },
}
local function language(name) return ref(caption, name) end

return intro {
  mission = 1, prologue = true, picture = { hearth, flight },
  overlay = caption,
  script = {
    "StartStory", Vert2 = ref(flight), Upd = ref "Second half", pan = ref "Skip",
    StartEnglish = language "USA", StartRussia = language "Russia", StartEspanol = language "Espanol",
    StartGerman = language "German", StartPortug = language "Portugal",
  },
  skip = {
    Vert2 = ref(flight), Rocket1 = ref "First rocket", Rocket2 = ref "Second rocket", Rocket3 = ref "Third rocket",
    Explosion = ref "Hit", cannon1281 = ref "Fall",
  },
  objects = {
    { name = "Scene change", components = {
      { "WhenShown", delay = 12.2, calls = { { hide = ref(hearth) }, { show = ref(caption) } } },
    } },
    { name = "Second half", active = false, components = { {
      "StartStory01", anim = ref "Frame", anim2 = ref "Frame", loading = ref "Loading", Logo = ref "Loading",
      Rocket1 = ref "First rocket", Rocket2 = ref "Second rocket", Rocket3 = ref "Third rocket", Boom = ref "Hit",
      Vert1 = ref(helicopter), deadvert = ref "Fall", pan1 = ref "Frame", pan2 = ref "Frame",
      obj1 = ref(flight), obj2 = ref(wreck),
    } } },
  },
  camera = {
    { 3.5, 0, 32 }, { 7.4, 0, 27 }, { 7.5, 10.5, 12, cut = true }, { 12.5, 11.5, 10.5 },
    { 13, -18, 28, y = 12, cut = true }, { 14.3, -18, 28, y = 12 }, { 20.5, 0, 17, y = 14 }, { 31.5, 1, 10, y = 14.6 },
    { 33.4, 4, 30, y = 11 }, { 36.9, 4, 28, y = 11 }, { 38.6, 13, 22 }, { 43, 18, 14 }, { 48, 21, 14 },
  },
  jolts = { 36.7, 38.25 },
  lines = {
    start = { { 3, false, words.legion }, { 7, cast.marshal, words.draught } },
    text1 = { { 0, cast.scott, words.briefing }, { 4, cast.vera, words.too_quiet },
      { 6.8, cast.mike, words.never_crashed } },
    panel = { { 16.6, cast.sam, words.wednesday }, { 19.4, cast.ash, words.rockets, ends = 22.2 } },
    text2 = { { 0, cast.marshal, words.stoker } },
    text3 = { { 0, cast.ash, words.we_walk } },
  },
}
