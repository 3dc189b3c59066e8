-- Before mission 7: the company comes out of hiding and piles into a borrowed car.
local cast = require "prefabs.story.cast"
local effects = require "prefabs.effects"
local garage = require "prefabs.heroes.garage"
local intro = require "prefabs.story.intro"
local order = require "prefabs.order"
local staging = require "prefabs.story.staging"
local themes = require "prefabs.themes"
local words = require "text.story"

local theme = themes.old_town.dusk
local build = staging.structures(theme)
local door_x, car_x = -10, 7

--- Comes out of the door after `wait`, and is gone once behind the car.
local function passenger(who, wait)
  local runner = who { at = door_x, on = { ground = { "run" } }, order = order.hero - 10 }
  return staging.group { active = false, staging.after(wait, staging.group {
    staging.entrance(runner, car_x - 0.5, { "Goenemy0", speed = 9 }),
  }) }
end

local ash = staging.group { active = false, cast.ash { at = door_x, order = order.hero - 10, beats = {
  { 0, "walk", to = 7 }, { 2, "idle" }, { 3.8, "talk" }, { 5, "run", to = 16 }, { 5.8 },
} } }
local door = build.door { at = door_x }
local crew = { ash, passenger(cast.vera, 0.7), passenger(cast.max, 1.3), passenger(cast.mike, 1.9),
  passenger(cast.yuri, 2.5) }

local car = staging.group {
  position = { car_x, 0 }, garage.model(1),
  components = { staging.playing { x = { { 11.5, 0 }, { 13, 26, "in" } }, rotation = { { 11.5, 0 }, { 11.9, 4 } } } },
  staging.after(11.4, staging.group { garage.model(1, cast.ash.look) }),
  staging.after(10, effects.smoke { at = { -5.5, 1.5 }, size = 0.7 }),
  staging.after(10, staging.group { components = { staging.sound("vehicles/car", { loop = true }) } }),
}

return intro {
  mission = 7, title = words.ring_road,
  script = {
    "ControlLoad13", Door = ref(door),
    player1 = ref(crew[1]), player2 = ref(crew[2]), player3 = ref(crew[3]), player4 = ref(crew[4]),
    player5 = ref(crew[5]),
  },
  picture = { staging.set(theme, {
    seed = 7, clear = { { -20, 14 } }, build.building { at = -11, width = 16, height = 13, blank = true }, door, car,
    { staging.before(11.4, staging.group(crew)) },
    staging.before(11.4, cast.sam { at = 15, left = true, order = order.hero - 10, beats = {
      { 0, "wave", "talk" }, { 6.6, "point" }, { 10.2, "run", to = -8 }, { 11.3 },
    } }),
  }) },
  camera = { { 3.3, 10, 14 }, { 4.6, 9, 15 }, { 6, 1, 21 }, { 9, 1, 20 }, { 11, 4, 16 }, { 13, 11, 17 } },
  lines = { panel = { { 0.1, cast.sam, words.found_a_car }, { 3.6, cast.vera, words.roadblocks },
    { 6, cast.ash, words.no_brakes } } },
}
