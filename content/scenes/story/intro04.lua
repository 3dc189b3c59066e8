-- Before mission 4: Max finds out why the street is so tidy.
local cast = require "prefabs.story.cast"
local effects = require "prefabs.effects"
local intro = require "prefabs.story.intro"
local order = require "prefabs.order"
local staging = require "prefabs.story.staging"
local themes = require "prefabs.themes"
local words = require "text.story"

local theme = themes.old_town.noon
local build = staging.structures(theme)

local function mine(x, goes_off)
  return {
    staging.before(goes_off, staging.prop("props/cover/mine", { at = { x, -0.25 }, order = order.ground - 1 })),
    staging.after(goes_off, effects.blast { at = { x, 1 } }),
    staging.after(goes_off, effects.smoke { at = { x, 0 } }),
  }
end

local grenade = staging.prop("weapons/shots/grenade", { at = { -7, 4 }, order = order.shots, components = {
  staging.sound "hero/throw", staging.playing {
    x = { { 0, 0 }, { 1.4, 18, "linear" } }, y = { { 0, 0 }, { 0.6, 4.5, "out" }, { 1.4, -3.8, "in" } },
    rotation = { { 0, 0 }, { 1.4, -720, "linear" } },
  },
} })

local sam = cast.sam {
  at = -24, active = false, on = { ["shoot Bool"] = { "idle" } },
  beats = { { 0, "run", "talk" }, { 3.2 }, { 3.8, turn = true }, { 8.6, "look_up" }, { 9.5, "shiver" } },
}
local vera = cast.vera { at = -2.5, on = { M15 = { "talk" } },
  beats = { { 0, "idle" }, { 13.2, "kneel" }, { 15, "aim_high" } } }
local max = cast.max { at = -7.5, on = { Gran = { "throw" } }, holds = false }

local sniper = cast.sniper { at = { 19, 9 }, left = true, beats = { { 0, "kneel" }, { 2.4, "kneel", "aim" } } }

return intro {
  mission = 4, title = words.over_the_roofs,
  script = { "ControlLoad4", ["nil"] = ref(sam), anim3 = ref(vera), anim4 = ref(max) },
  picture = { staging.set(theme, {
    seed = 5, clear = { { -2, 30 } }, landmarks = { { "bakery", -10 } },
    build.building { at = 15, width = 16, height = 9 }, build.building { at = 30, width = 14, height = 13 },
    staging.after(21, sniper),
    mine(11, 12.7), mine(16, 13.1), mine(21, 13.5), mine(26, 13.9),
    staging.entrance(sam, 3, { "Goenemy5", speed = 8.5, enabled = false }),
    { name = "Sam's cue", components = { { "WhenShown", delay = 3.2, calls = { { show = ref(sam) } } } } },
    vera, max, cast.ash { at = -12, beats = { { 0, "idle" }, { 18.8, "talk" }, { 22, "aim_high" } } },
    staging.before(12.7, staging.after(11.3, grenade)),
  }) },
  camera = {
    { 3.3, -6, 19 }, { 7, -1, 15 }, { 10.5, -2, 14 }, { 11.3, -2, 17 }, { 12.6, 9, 24 }, { 14.8, 9, 24 },
    { 15, -2, 12, cut = true }, { 18.4, -3, 12 }, { 19.2, -7, 13 }, { 21.5, -7, 14 }, { 24, 17, 17, y = 11 },
  },
  jolts = { 12.7, 13.1, 13.5, 13.9 },
  lines = {
    start2 = { { 0.1, cast.sam, words.short_cut, ends = 3 } },
    text1 = { { 0, cast.vera, words.too_tidy } },
    text2 = { { 0, cast.max, words.knock } },
    text3 = { { 0, cast.vera, words.mines }, { 3.8, cast.ash, words.roofs } },
  },
}
