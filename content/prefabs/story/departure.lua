-- The ending of the first chapter: Marren is free, and the company drives off after its captain.
local cast = require "prefabs.story.cast"
local effects = require "prefabs.effects"
local ending = require "prefabs.story.ending"
local frame = require "prefabs.story.frame"
local garage = require "prefabs.heroes.garage"
local order = require "prefabs.order"
local staging = require "prefabs.story.staging"
local themes = require "prefabs.themes"
local words = require "text.story"

local group, after, before = staging.group, staging.after, staging.before
local car, car_x, all_aboard = garage[3], 9, 27.2

local function axle(side)
  local wheel = garage.wheel(car, side)
  wheel.components = { { "Body", mass = 2 }, { "CircleCollider", radius = car.wheel / 25, friction = 6 } }
  local joint = { name = "Axle", components = { { "WheelJoint", wheel = ref(wheel) } } }
  return { wheel, joint }, ref(joint)
end

local function rider(who, x)
  return after(all_aboard, who { at = { x, 1 }, legless = true, scale = 0.88, order = order.hero - 1 })
end

local front, front_axle = axle(1)
local back, back_axle = axle(-1)
local exhaust = effects.smoke { at = { -5.6, 0.2 }, size = 0.7, colour = "#8a8694", active = false }
local pickup = {
  name = "Pickup", layer = "Stage", position = { car_x, (car.wheel + 6) / 25 },
  components = {
    { "Body", mass = 10, fixedRotation = true }, staging.sound("vehicles/car", { loop = true, enabled = false }),
    { "carControllerAIscene", enabled = false, anim = ref "Pickup", frontwheel = front_axle, backwheel = back_axle,
      speedF = 560, torqueF = 110 },
    { "Animator", controller = { parameters = { ground = "bool" }, layers = { {
      start = "parked", transitions = { { from = "parked", to = "away", when = { "ground" } } },
      states = { parked = {}, away = { clip = { length = 1, tracks = { Dust = { shown = { { 0, true } } } } } } },
    } } } },
  },
  children = {
    garage.body(car), garage.driver(car, cast.ash.look), front, back, exhaust,
    effects.dust { at = { -4, -1.4 }, size = 2, active = false },
    rider(cast.sam, -1.9), rider(cast.vera, -3.4), rider(cast.max, -4.8),
  },
}

--- Stands at `x` through its beats, and then runs to the back of the pickup.
local function boarding(who, x, o)
  table.insert(o.beats, { all_aboard - 1.2, "run", to = car_x - 3.5 - x })
  table.insert(o.beats, { all_aboard })
  o.at, o.order = x, order.hero - 5
  local actor = who(o)
  return before(all_aboard, actor), actor
end

local max_boarding, max = boarding(cast.max, -7, { on = { ["shoot Bool"] = { "fire_in_the_air" } }, beats = { { 0 } } })
local company = group {
  name = "Company", pickup, max_boarding,
  (boarding(cast.vera, -2.5, { beats = { { 0 }, { 9.4, turn = true }, { 10, "talk", turn = true }, { 13.6 } } })),
  (boarding(cast.sam, 1.2, { beats = { { 0, "wave" }, { 9.4 }, { 14, "talk", "point" }, { 18 } } })),
  cast.mike { at = -11.5, beats = {
    { 0, "wave" }, { 9.4 }, { 26.4, "walk", to = 11 }, { 28.2, "talk", "wave" }, { 29.8 },
    { 32.2, "run", "wave", to = 52 }, { 36 },
  } },
}

local canvas = frame {
  heading = words.chapter_one, title = words.marren_is_free,
  lines = {
    text1 = { { 0, cast.max, words.and_stay_out } },
    text2 = { { 0, cast.vera, words.taken_north }, { 4, cast.sam, words.fuel_line },
      { 8.2, cast.ash, words.complaint } },
    text3 = { { 0, cast.max, words.my_pen } },
    panel = { { 23.4, cast.mike, words.can_i_drive }, { 25.4, cast.ash, words.no },
      { 27.6, cast.mike, words.wait_for_me } },
  },
}

return ending {
  name = "departure", frame = canvas,
  set = staging.set(themes.old_town.dawn, {
    seed = 8, clear = { { -14, 16 } }, landmarks = { { "statue", -16 }, { "fountain", 24 } }, company,
  }),
  camera = {
    { 4.4, -6, 26 }, { 7, -6, 16 }, { 10, -4.5, 12 }, { 13.6, -4, 11 }, { 14.6, 1, 11 }, { 17.8, 2, 11 },
    { 18.8, 9, 12 }, { 21.9, 9, 11 }, { 22, -6, 14, cut = true }, { 25.4, -5, 15 }, { 27.4, 5, 17 }, { 31.4, 5, 16 },
    { 35.4, 24, 26 },
  },
  script = function(refs, spare)
    local script = {
      "ControlLevel1", Joistik = refs.joysticks, Buttons = refs.buttons, lifebutton = refs.health,
      f1 = refs.hero, f2 = refs.camera, Black = ref(canvas), anim = ref(canvas), anim2 = ref(canvas), anim3 = ref(max),
      story = ref(company), driver = ref(pickup), smoke = ref(exhaust), fon1 = spare, fon2 = spare,
      win = refs.win_panel, Next = refs.next, Restart = refs.restart, Exit = refs.exit,
    }
    for number = 3, 11 do script["f" .. number] = spare end
    return script
  end,
}
