-- The screen on which adverts play: the game's own posters, five seconds each.
local arsenal = require "prefabs.heroes.arsenal"
local brand = require "prefabs.menus.brand"
local figure = require "prefabs.figure"
local garage = require "prefabs.heroes.garage"
local icons = require "prefabs.heroes.icons"
local motion = require "prefabs.menus.motion"
local roster = require "prefabs.heroes.roster"
local w = require "prefabs.widgets"
local words = require "text.shop"

local function poster(name, picture)
  return w.box {
    name = name, active = false,
    w.image { picture = "menus/treasure/rays", colour = "#ff9a4a", size = 900, components = { motion.spin(30) } },
    w.box { size = 0, components = motion.appear(0, { x = { { 0, -260 }, { 0.7, 0, "back" } } }), picture },
    w.label { text = words["poster_" .. name], font = 64, size = { 1100, 90 }, at = { 0, 210 } },
    w.label {
      text = words["poster_" .. name .. "_small"], font = 36, colour = "gold", size = { 1100, 56 }, at = { 0, -216 },
      components = motion.appear(0.8),
    },
  }
end

local function hero(number, gun, x, scale)
  return figure.build(roster[number].look, {
    holds = arsenal[gun], clip = figure.clips.idle, scale = scale, position = { x, -160 },
  })
end

--- Put it last in a canvas. A scene without one plays no adverts.
return function()
  return w.box {
    name = "Placard",
    components = { {
      "Placard", panel = ref "Advert", progress = ref "Watched", posters = { ref "gun", ref "hero", ref "car" },
    } },
    w.box {
      name = "Advert", active = false,
      brand.night(),
      poster("gun", icons.gun(arsenal.Minigun, 560)),
      poster("hero", { hero(15, "Asval", -290, 1.9), hero(18, "Ak74", 240, 1.9), hero(17, "Minigun", -30, 2.3) }),
      poster("car", { position = { 0, -160 }, scale = 1.35, children = { garage.model(5, roster[4].look) } }),
      w.label {
        text = words.advert, colour = "faint", align = "left", anchor = "top_left", at = { 28, -28 },
        size = { 300, 44 },
      },
      w.button {
        name = "Skip advert", text = words.skip, icon = "skip", tone = "secondary", size = { 280, 76 },
        anchor = "top_right", at = { -20, -16 }, keys = "Escape", on_press = { { call = "Skip", on = ref "Placard" } },
      },
      w.bar { name = "Watched", tone = "gold", size = { 720, 24 }, anchor = "bottom", at = { 0, 44 } },
    },
  }
end
