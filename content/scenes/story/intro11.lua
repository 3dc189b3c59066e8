-- Before mission 11: what the Legion's lorries carry, and how the Marshal takes bad news.
local cast = require "prefabs.story.cast"
local effects = require "prefabs.effects"
local intro = require "prefabs.story.intro"
local models = require "prefabs.enemies.models"
local order = require "prefabs.order"
local props = require "prefabs.story.props"
local staging = require "prefabs.story.staging"
local themes = require "prefabs.themes"
local vehicle = require "prefabs.enemies.vehicle"
local words = require "text.story"

local prop, group = staging.prop, staging.group

local function lorry(x, load, beside)
  local flatbed = { hull = models.gun_truck.hull, wheels = models.gun_truck.wheels, engine = "truck", fittings = {} }
  local object = group {
    name = "Lorry", position = { x, 0 }, vehicle.look { model = flatbed, paint = vehicle.paints.dust, right = true },
    components = { staging.playing({ scaleY = { { 0, 1 }, { 0.25, 1.015 }, { 0.5, 1 } } }, 0.5) },
    prop(load, { at = { -3.9, 3.1 } }), prop(beside, { at = { -0.4, 3.1 }, scale = 0.8 }),
  }
  return object, staging.moved(object, x + 70, { "GoFurg8", speed = 7.5, enabled = false })
end

local first, first_way = lorry(-4, "piano", "books")
local second, second_way = lorry(-19, "books", "rocking_horse")
local third, third_way = lorry(-34, "rocking_horse", "books")
local road = staging.set(themes.desert.dusk, { name = "Road", seed = 2, first_way, second_way, third_way })

-- The hall is shown 15.5 s into the story, and its times count from then.
local adjutant = cast.adjutant { at = 27, left = true, on = { arm = { "salute" }, go = {} }, beats = {
  { 0 }, { 0.6, "run", to = -8.5 }, { 1.6 }, { 2.5, "talk" }, { 6.4 }, { 11.8, "talk" }, { 13.4 }, { 14.4, "shiver" },
  { 18, "run", to = 10, turn = true }, { 20 },
} }
local flare = group { name = "Flare", active = false, effects.blast { at = { 0, 3 }, sound = "blasts/napalm" } }
local temper = group { flare, components = { { "Animator", controller = { parameters = { on = "bool" }, layers = { {
  start = "calm", transitions = { { from = "calm", to = "raging", when = { "on" } } },
  states = { calm = {}, raging = { clip = { length = 1, tracks = { Flare = { shown = { { 0, true } } } } } } },
} } } } } }
local hall = staging.set(themes.foundry.indoors, {
  name = "Hall", active = false, clear = { { -14, 30 } }, temper, adjutant,
  props.hearth(0, { beats = { { 0 }, { 6.9, "talk", "rant" }, { 11.4 }, { 13.8, "talk" }, { 17.5 } } }),
  cast.scott { at = -6.5, holds = cast.shovel, pose = { "dig" } },
  prop("books", { at = { -11, 0 }, order = order.props }),
})

local function language(name) return ref("Title card/Title/" .. name) end

return intro {
  mission = 11, title = words.dry_country, picture = { road, hall },
  script = {
    "ControlLoad6", background1 = ref(road), background2 = ref(hall), anim3 = ref(adjutant), anim4 = ref(temper),
    car1 = ref(first), car2 = ref(second), car3 = ref(third), English = language "USA", Russia = language "Russia",
    Espanol = language "Espanol", German = language "German", Portugal = language "Portugal",
  },
  camera = {
    { 5.3, 0, 26 }, { 8, -2, 22 }, { 15.3, 22, 15 }, { 15.5, 5, 27, cut = true }, { 17, 6, 26 }, { 19, 15, 13 },
    { 22.5, 15, 13 }, { 23, 8, 22 }, { 26.5, 9, 20 }, { 27.3, 18, 12 }, { 29.2, 18, 12 }, { 29.3, 14, 12, cut = true },
    { 32.5, 14, 11.4 }, { 35.5, 8, 24 },
  },
  jolts = { 23 },
  lines = {
    shown = { { 6, false, words.loot }, { 10.6, false, words.firewood, ends = 14.3 },
      { 27.1, cast.adjutant, words.sand, ends = 29.3 } },
    text1 = { { 0, cast.adjutant, words.marren_lost }, { 4.4, cast.marshal, words.for_winter, ends = 9 } },
    text2 = { { 0.3, cast.marshal, words.adjutants_do } },
  },
}
