-- After the last mission: snow on the cold furnace, the Marshal at work, and all eighteen heroes on their way home.
local cast = require "prefabs.story.cast"
local effects = require "prefabs.effects"
local intro = require "prefabs.story.intro"
local merge = require("prefabs.enemies.parts").merge
local props = require "prefabs.story.props"
local roster = require "prefabs.heroes.roster"
local staging = require "prefabs.story.staging"
local themes = require "prefabs.themes"
local w = require "prefabs.widgets"
local words = require "text.story"

local group, prop = staging.group, staging.prop
local furnace_x, farewell = -8, 18.6

-- He shovels once he has reached the snowdrift, and in time he stops shivering.
local breath = effects.smoke { at = { 0.9, 0.3 }, size = 0.12, colour = "#ffffff" }
local glow = effects.glow { at = { 0.3, 0.5 }, size = 0.4, colour = "#ff4030", opacity = 0.35, active = false }
local marshal = cast.marshal {
  at = 1, holds = cast.shovel, worn = { breath, glow }, pose = { "walk" }, on = { ["shoot Bool"] = { "idle", "dig" } },
}
local scott = cast.scott { at = 4, on = { AKM47 = { "talk", "point" } } }

local speaking = { Scott = true, Mike = true }
local company = {}
for _, hero in ipairs(roster) do
  if not speaking[hero.name] then
    local place = #company
    table.insert(company, cast.character { look = hero.look } {
      at = 24 + place * 2.4, left = true, beats = { { 0 }, { farewell + place % 5 * 0.11, "wave" } },
    })
  end
end

local function firework(time, x, y, colour)
  return staging.after(farewell + time, effects.plasma { at = { x, y },
    colour = colour, size = 1.5, sound = "ui/popup" })
end

local the_end = w.box {
  name = "The end", size = { 1200, 200 }, at = { 0, 170 },
  components = { { "CanvasGroup" }, staging.sound "music/win",
    staging.playing { alpha = { { 0, 0 }, { 0.8, 1 } }, y = { { 3.6, 0 }, { 4.4, -150 } } } },
  w.label { text = words.the_end, font = 104, size = { 1100, 140 }, at = { 0, 30 } },
  w.label { text = words.thanks, font = 36, colour = "gold", size = { 1100, 56 }, at = { 0, -60 } },
}

return intro {
  leads_to = "MainMenu", heading = words.epilogue, title = words.morning,
  script = { "ControlLoad26", anim3 = ref(scott) },
  picture = { staging.set(merge(themes.snow.dawn, { weather = "snow" }), {
    seed = 6, clear = { { -26, 64 } }, props.cold_furnace(furnace_x),
    props.chimney(furnace_x, 1, { at = { furnace_x - 14, 1 }, rotation = 84 }),
    prop("piano", { at = { -0.5, 0 } }), prop("rocking_horse", { at = { -4.5, 0 } }), scott,
    staging.entrance(marshal, 10, { "Goenemy4", speed = 1.3, rot1 = ref(breath), rot2 = ref(glow) }),
    prop("snowdrift", { at = { 15.2, 0 } }), company,
    cast.mike { at = 19.5, beats = { { 0 }, { 15, "wave", "talk" }, { 17.2 }, { farewell, "wave" } } },
    firework(0, 22, 13, "#ffd35a"), firework(0.6, 55, 14, "#5fd6ff"), firework(1.3, 26, 16, "#8fe565"),
    firework(1.9, 52, 11, "#ff7a66"), firework(2.6, 20, 10, "#5fd6ff"),
  }) },
  overlay = staging.after(farewell, the_end),
  camera = {
    { 3.3, -8, 24 }, { 6.2, -2, 21 }, { 7.6, 7, 13 }, { 11.4, 8, 12 }, { 12.4, 11, 11.5 }, { 14.4, 11, 11 },
    { 15.4, 24, 13 }, { 17.4, 25, 13 }, { 19.6, 39, 25 }, { 23, 39, 26 },
  },
  lines = {
    start2 = { { 0, false, words.white_snow, ends = 2.9 } },
    text1 = { { 0, cast.scott, words.road_to_marren, ends = 4.8 } },
    panel = { { 8.6, cast.marshal, words.warm_at_last, ends = 11.4 } },
    text2 = { { 0.4, cast.mike, words.fly_home }, { 3, cast.ash, words.well_walk } },
  },
}
