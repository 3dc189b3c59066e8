-- Polar Relay: a station whose solid core cuts the ground in two, so fights are short and close. Portals lead through
-- the core, and from each far corner to the look-out at the other end.
local effects = require "prefabs.effects"
local ground = require "prefabs.kit.ground"
local order = require "prefabs.order"

-- The night of the snowfields, with the cave's concrete in place of logs.
local theme = { wall = "concrete_wall", leg = "steel_leg", rooftop = "roof_tank", weather = "snow" }
setmetatable(theme, { __index = require("prefabs.themes").snow.night })

local flat = ground.flat
local site = require "prefabs.match.arenas.site"(theme, {
  flat(14), ground.step_down(2.5), flat(84), ground.step_up(2.5), flat(14),
})

local floor, balcony, roof = -2.5, 4.5, 11.5

local function icicles(x, y, width)
  return site.tiles("arenas/landmarks/icicles", { x - width / 2, y - 2 }, { width, 0 })
end

local function deck(x, y, width)
  return { site.platform { at = x, height = y - site.land:height_at(x), width = width }, icicles(x, y, width) }
end

local function dish(x, y)
  local sweep = { length = 14, loop = true, tracks = { ["."] = { rotation = { { 0, -28 }, { 7, 28 }, { 14, -28 } } } } }
  return {
    site.dressing("dish_mount", { x, y }),
    site.dressing("dish", { x, y + 7.4 }, {
      order = -2, components = { { "Animator", clip = sweep } },
      children = { effects.glow { at = { 0, 8.1 }, colour = "#ff5a4a", size = 0.9, order = order.structures } },
    }),
  }
end

local violet, amber, green = "#c07aff", "#ffb040", "#6cffc0"

return site.arena {
  name = "Polar Relay", top = 42,
  children = {
    site.landscape {
      seed = 5, gap = 1.5, clear = { { 0, 7 }, { 32, 80 }, { 105, 112 } },
      landmarks = { { "snowcat", 27 }, { "snowman", 85 }, { "fir", 93 }, { "aerial_mast", 18 } },
    },
    site.building { at = 56, width = 44, height = balcony - floor }, icicles(56, balcony, 44),
    site.building { at = { 56, balcony }, width = 30, height = roof - balcony }, icicles(56, roof, 30),
    site.wall { at = 56, width = 5, height = roof - floor },
    site.tiles("arenas/landmarks/bulkhead", { 53.44, floor }, { 0, roof - floor - 0.8 },
      { order = order.structures + 15 }),
    dish(56, roof),
    deck(21, 6, 10), deck(91, 6, 10), deck(6.5, 13, 13), deck(105.5, 13, 13),
    site.cover { at = { 46, roof }, kind = "sandbags" }, site.cover { at = { 66, roof }, kind = "sandbags" },
  },
  spawns = {
    { 11, 0 }, { 101, 0 }, { 21, 6 }, { 91, 6 }, { 44, balcony }, { 68, balcony }, { 30, floor }, { 82, floor },
  },
  portals = {
    { 2.5, 0, name = "West yard", to = { "East look-out" }, colour = violet },
    { 109.5, 13, name = "East look-out", to = { "West yard" }, colour = violet },
    { 109.5, 0, name = "East yard", to = { "West look-out" }, colour = amber },
    { 2.5, 13, name = "West look-out", to = { "East yard" }, colour = amber },
    { 51, floor, name = "West hall", to = { "East hall" }, colour = green },
    { 61, floor, name = "East hall", to = { "West hall" }, colour = green },
  },
  guns = { "shotgun", "plasma_gun", "battle_rifle", "minigun" },
  weapons = { { 56, roof, "minigun" }, { 50, balcony }, { 62, balcony }, { 22, floor }, { 90, floor } },
  power_ups = { { 10, 13 }, { 102, 13 }, { 44, floor }, { 68, floor } },
}
