-- Before mission 31: the Marshal addresses the company from a screen at the gate of his works.
local cast = require "prefabs.story.cast"
local effects = require "prefabs.effects"
local intro = require "prefabs.story.intro"
local order = require "prefabs.order"
local staging = require "prefabs.story.staging"
local themes = require "prefabs.themes"
local words = require "text.story"

local group, prop, after, before = staging.group, staging.prop, staging.after, staging.before
local theme = themes.factory.storm
local build = staging.structures(theme)
local switched_on, shot_out = 5.8, 19.3

local function pane(colour, depth)
  return { name = "Pane", components = { { "Shape", colour = colour, order = depth,
    points = { { -3.9, 5.1 }, { 3.9, 5.1 }, { 3.9, 10.5 }, { -3.9, 10.5 } } } } }
end

local marshal = group {
  position = { 0.3, 5.5 }, cast.head(cast.marshal, { -2, 2 }),
  components = { { "Group", order = order.props + 2 }, cast.animator { on = { AKM47 = { "talk" } } } },
}
local broadcast = group {
  components = { staging.sound "world/radio" }, pane("#b8483a", order.props + 1), marshal,
  effects.glow { at = { 0, 7.8 }, size = 4, colour = "#ff7a50", opacity = 0.3, order = order.props + 4 },
}
local screen = prop("screen_back", {
  at = { 9, 0 }, prop("screen_casing", { order = order.props + 3 }), before(shot_out, after(switched_on, broadcast)),
  after(shot_out, group {
    position = { 0, 7.8 }, prop("cracks", { order = order.props + 1 }), effects.small_blast { sound = "hits/glass" },
    effects.debris { colour = "#b8d8f0" }, effects.electricity { at = { 0.6, 0.2 } }, effects.smoke { at = { 1, 2 } },
  }),
})

return intro {
  mission = 31, title = words.goods_yard, script = { "ControlLoad26", anim3 = ref(marshal) },
  picture = { staging.set(theme, {
    seed = 3, clear = { { -14, 16 } }, screen, build.crates { at = 18, stack = { 2, 3, 1 } },
    cast.ash { at = -12, beats = {
      { 0 }, { 3, "walk", to = 10 }, { 5.9, "look_up" }, { 14.4, "talk" }, { 17.8, "look_up" }, { 18.4, "kneel" },
      { 20.6, turn = true },
    } },
    cast.vera { at = -16, beats = {
      { 0 }, { 3, "walk", to = 10 }, { 5.9, "look_up" }, { 18.2, "aim_high" }, { 19, "fire_high" },
      { 19.4, "aim_high" },
      { 19.9, "talk" },
    } },
    cast.max { at = -20, beats = { { 0 }, { 3, "walk", "talk", to = 10 }, { 5.9, "look_up" } } },
  }) },
  camera = {
    { 3.3, -12, 15 }, { 5.6, -3, 17 }, { 6.8, 3, 21 }, { 8.5, 9, 11, y = 7.2 }, { 12.4, 9, 9.4, y = 7.3 },
    { 13.6, 2, 21 }, { 14.3, 2, 21 }, { 14.4, -3, 10, cut = true }, { 17.8, -3, 9.4 }, { 18.7, 1, 20 }, { 22.5, 1, 21 },
  },
  jolts = { 11, shot_out },
  lines = {
    start2 = { { 0, cast.max, words.the_works, ends = 2.9 } },
    text1 = { { 0, cast.marshal, words.lukewarm } },
    text2 = { { 0, cast.ash, words.dress_warmly } },
    panel = { { 16.5, cast.vera, words.nothing_on } },
  },
}
