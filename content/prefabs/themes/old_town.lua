-- A shelled town of gables and clock towers.
local theme = require "prefabs.themes.theme"

local houses = { "gable_house", "town_house", "bombed_house", "row_houses" }
local rooftops = { "clock_tower", "row_houses", "dome_hall", "town_house", "gable_house", "bombed_house" }
local streets = {
  { range = "mountains", distance = 0.9, rise = 3 },
  { row = rooftops, distance = 0.6, size = 0.7, rise = 3, gap = -0.4 },
  { row = houses, distance = 0.25, gap = 3 },
}
local outskirts = {
  { range = "hills", distance = 0.9, rise = 6 },
  { row = rooftops, distance = 0.7, size = 0.55, rise = 4, gap = 1 },
  { strip = "aqueduct", distance = 0.3 },
}
local ruins = {
  { range = "city", distance = 0.9, rise = 4 },
  { row = { "bombed_house", "clock_tower", "bombed_house", "dome_hall" }, distance = 0.6, size = 0.8, rise = 2,
    gap = 0 },
  { row = { "bombed_house", "town_house", "bombed_house" }, distance = 0.25, size = 1.1, gap = 4 },
}

return theme {
  name = "old_town",
  crust = "cobbles", soil = "earth", liquid = "water",
  wall = "brick_wall", window = "shuttered_window", rooftop = "chimney_pots",
  deck = "slab_deck", leg = "timber_leg", crate = "crate",
  skyline = { gable_house = 5.7, town_house = 7, bombed_house = 7.6, clock_tower = 4.2, dome_hall = 10.5,
    row_houses = 10 },
  scenery = {
    { "street_lamp", 1.6, often = 4, lamp = { 0, 7.5 } }, { "plane_tree", 7.4, often = 2 }, { "market_stall", 6.5 },
    { "wrecked_car", 7.6 }, { "bench", 4.2 }, { "poster_column", 2.6 }, { "rubble", 5.8, often = 2 },
    { "railings", 7.7 }, { "planter", 3.4 }, { "broken_wall", 7.9 },
    { "fountain", 6.8, often = 0 }, { "statue", 3.8, often = 0 }, { "bakery", 11.4, often = 0 },
  },
  layers = streets,
  usual = "dusk",
  variants = {
    dawn = { hour = "dawn", layers = outskirts, crust = "turf", weather = "leaves" },
    noon = { hour = "noon" },
    dusk = { hour = "dusk" },
    night = { hour = "night" },
    storm = { hour = "storm", layers = outskirts, weather = "rain" },
    burning = { hour = "blaze", layers = ruins, weather = "embers" },
  },
}
