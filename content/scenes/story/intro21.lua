-- Before mission 21: Yuri enjoys the weather, and Mike delivers the winter kit.
local cast = require "prefabs.story.cast"
local effects = require "prefabs.effects"
local intro = require "prefabs.story.intro"
local order = require "prefabs.order"
local props = require "prefabs.story.props"
local staging = require "prefabs.story.staging"
local themes = require "prefabs.themes"
local words = require "text.story"

local group, prop, after = staging.group, staging.prop, staging.after
local drop_x, height = 11, 11

--- Stands until the story sends it up the hill.
local function climber(who, x, o)
  o.at, o.on = x, { ground = { "run" } }
  local actor = who(o)
  return actor, staging.entrance(actor, 46, { "Goenemy0", speed = 10, enabled = false })
end

local yuri, yuri_way = climber(cast.yuri, 1, { beats = {
  { 0, "talk", turn = true }, { 6.4, "look_up" }, { 10 },
} })
local ash, ash_way = climber(cast.ash, -7.5, { beats = { { 0, "shiver" }, { 12.2, "talk" } } })
local vera, vera_way = climber(cast.vera, -3.5, { pose = { "shiver" } })
local sam, sam_way = climber(cast.sam, 7.5, { beats = {
  { 0, "wave", "look_up" }, { 9.6, "kneel" }, { 10, "kneel", "talk" }, { 12, "shiver" }, { 14.2 },
} })

-- The delivery is shown at 5 s. The crate's mover lowers it, opens it at 9.5 s, and sends the helicopter away.
local crate = prop("props/cover/crate", { name = "Crate", { name = "Rope", components = {
  { "Ribbon", points = { { 0, 2.4 }, { 0, 9.4 } }, width = 0.14, colour = "#1b1622", order = order.props },
} } })
local helicopter = props.helicopter { at = { drop_x, height } }
helicopter.components = { { "Animator", enabled = false, clip = { tracks = { ["."] = {
  rotation = { { 0, 0 }, { 0.7, 7 }, { 1.6, -5 }, { 2.6, 4 }, { 3.8, -14 } },
} } } } }
local delivery = group {
  name = "Delivery", active = false,
  staging.moved(helicopter, { 60, 20 }, { "Goenemy", speed = 16, enabled = false }),
  staging.moved(group { position = { drop_x, 3 }, crate }, drop_x,
    { "Goenemyhelicopter", speed = 1.2, lop = ref(crate), helicopter = ref(helicopter) }),
  after(4.5, group {
    position = { drop_x, 0 }, prop("props/cover/broken_crate", {}),
    effects.splinters { at = { 0, 1 }, sound = "world/crate" }, effects.puff { colour = "#ffffff" },
    effects.glow { at = { 0, 1.6 }, order = order.props }, prop("socks", { at = { 0, 0.9 }, order = order.props + 1 }),
  }),
}

local climbers = group { name = "Climbers", yuri_way, ash_way, vera_way, sam_way }

return intro {
  mission = 21, title = words.tree_line,
  script = {
    "ControlLoad8", texnik = ref(delivery), pkayers = ref(climbers),
    pl1 = ref(yuri), pl3 = ref(vera), pl4 = ref(sam), pl5 = ref(ash),
  },
  skip = { texnik = ref(delivery), pkayers = ref(climbers) },
  picture = { staging.set(themes.snow.noon, {
    seed = 2, clear = { { -9, 14 } }, landmarks = { { "snowman", -12 } }, climbers, delivery,
  }) },
  camera = {
    { 3.3, -5, 12 }, { 6.2, -5, 11 }, { 7.2, 4, 25 }, { 9.2, 5, 24 }, { 10, 9.5, 10 }, { 11.9, 9.5, 9.5 },
    { 12, -3, 12, cut = true }, { 13.3, -2, 13 }, { 15, 12, 24 }, { 18, 26, 26 },
  },
  lines = { panel = {
    { 0.1, cast.yuri, words.mild }, { 3.5, cast.mike, words.winter_kit }, { 6.6, cast.sam, words.socks },
    { 8.9, cast.ash, words.take_turns, ends = 13 },
  } },
}
