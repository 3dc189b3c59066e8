-- Before mission 16: three bombers take off under the company's noses.
local cast = require "prefabs.story.cast"
local intro = require "prefabs.story.intro"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"
local staging = require "prefabs.story.staging"
local themes = require "prefabs.themes"
local words = require "text.story"

local theme = themes.desert.airfield
local build = staging.structures(theme)

--- Rolls along the runway from `x`, and climbs away over the watchers from its end.
local function bomber(x)
  local function wheel(at) return staging.prop("enemies/running_gear/tyre", { at = at, scale = 0.6 }) end
  local plane = staging.group {
    name = "Bomber", position = { x, 1.7 }, wheel { -3, -1.2 }, wheel { 1.5, -1.2 },
    staging.prop("enemies/aircraft/bomber", {
      order = order.vehicles, components = { parts.hum("vehicles/plane", 0.6) },
      staging.prop("enemies/aircraft/propeller", { at = parts.px(-78, -10), order = order.vehicles,
        components = { parts.flicker } }),
    }),
  }
  local climb = { "Animator", enabled = false, clip = { tracks = { Flight = {
    x = { { 0, 0 }, { 5, -75, "linear" } }, y = { { 0, 0 }, { 0.5, 2, "in" }, { 5, 36, "linear" } },
    rotation = { { 0, 0 }, { 0.7, -22 } },
  } } } }
  plane.children, plane.components = { staging.group { name = "Flight", plane.children } }, { climb }
  return staging.group { active = false, staging.moved(plane, { 14, 1.7 }, { "GoSOMOLET", speed = 14 }) }
end

local bombers = { bomber(38), bomber(70), bomber(102) }

return intro {
  mission = 16, title = words.airstrip,
  script = { "ControlLoad08", pl1 = ref(bombers[1]), pl2 = ref(bombers[2]), pl3 = ref(bombers[3]) },
  picture = { staging.set(theme, {
    seed = 4, clear = { { -14, 60 } }, bombers, build.tower { at = 24 }, build.bunker { at = 36 },
    build.cover { at = -2.5, kind = "sandbags" },
    cast.sam { at = -6, pose = { "kneel" }, beats = { { 0 }, { 3.6, "talk", "point" }, { 6.4, "look_up" } } },
    cast.vera { at = -15, pose = { "kneel", "aim_high" } },
    cast.ash { at = -10.4, beats = {
      { 0, "kneel" }, { 7.4, "talk" }, { 9.6, "reload", "aim" }, { 10.4, "run", "aim", to = 24 }, { 12.6 },
    } },
  }) },
  camera = { { 3.3, 12, 26 }, { 6.5, 1, 24 }, { 8, -5, 17 }, { 10.2, -6, 15 }, { 12.5, 4, 20 } },
  lines = { panel = { { 0.3, cast.sam, words.bombers }, { 4.2, cast.ash, words.cancelled } } },
}
