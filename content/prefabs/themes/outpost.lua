-- A camp and its airstrip in wooded hills.
local theme = require "prefabs.themes.theme"

local camp = {
  { range = "mountains", distance = 0.9, rise = 4.5 },
  { range = "hills", distance = 0.6, rise = 2 },
  { row = { "barracks", "grove", "water_tower", "grove", "dish" }, distance = 0.25, gap = 3 },
}
local airstrip = {
  { range = "hills", distance = 0.9, rise = 5 },
  { row = { "hangar", "control_tower", "grove", "dish", "hangar" }, distance = 0.5, size = 0.9, rise = 3, gap = 2 },
  { strip = "palisade", distance = 0.2 },
}
local woods = {
  { range = "peaks", distance = 0.85, rise = 3 },
  { range = "forest", distance = 0.6, rise = 3 },
  { row = { "grove" }, distance = 0.25, size = 1.15, gap = 1 },
}

return theme {
  name = "outpost",
  crust = "turf", soil = "earth", liquid = "water",
  wall = "concrete_wall", window = "lit_window", rooftop = "roof_tank",
  deck = "plank_deck", leg = "timber_leg", crate = "steel_crate",
  skyline = { grove = 9.4, hangar = 12.9, control_tower = 6.5, dish = 5.7, water_tower = 4.2, barracks = 11.3 },
  scenery = {
    { "army_tent", 10.6 }, { "tank_traps", 5.2, often = 2 }, { "barbed_wire", 6.4, often = 2 }, { "ammo_boxes", 4.7 },
    { "field_radio", 3.9 }, { "searchlight", 3.2, lamp = { 0.9, 3.7 } }, { "camo_net", 9.8 }, { "oak", 6 },
    { "bush", 3.9, often = 2 }, { "fuel_cans", 3 },
    { "pennant", 4, often = 0 }, { "supply_lorry", 9.5, often = 0 }, { "command_hut", 11.3, often = 0 },
  },
  layers = camp,
  usual = "noon",
  variants = {
    dawn = { hour = "dawn", layers = woods, weather = "leaves" },
    noon = { hour = "noon" },
    dusk = { hour = "dusk", layers = airstrip, crust = "concrete" },
    night = { hour = "night" },
    storm = { hour = "storm", layers = woods, weather = "rain" },
  },
}
