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

local function place(name, width, lamp)
  return { name, width, often = 0, sheet = "outpost/places", lamp = lamp }
end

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
    place("sentry_box", 4, { 0, 6.3 }), place("boom_barrier", 5), place("yard_lamp", 1.5, { 1.8, 10.2 }),
    place("field_kitchen", 8.8), place("washing_line", 9.2), place("water_tank", 5.5), place("bridge_truss", 28),
    place("reeds", 3.4), place("rowing_boat", 6.8), place("radio_mast", 4, { 0, 17.8, colour = "#ff5a4a" }),
    place("radar", 7.6), place("hangar", 26), place("spotter_plane", 12), place("windsock", 3),
    place("runway_light", 1, { 0, 0.9, colour = "#5ae0ff" }), place("fuel_tank", 12.4), place("pipework", 9),
    place("revetment", 30), place("howitzer", 10), place("shattered_tree", 4),
  },
  layers = camp,
  usual = "noon",
  variants = {
    dawn = { hour = "dawn", layers = woods, weather = "leaves" },
    noon = { hour = "noon" },
    dusk = { hour = "dusk", layers = airstrip, crust = "concrete" },
    night = { hour = "night" },
    storm = { hour = "storm", layers = woods, weather = "rain" },
    mist = { hour = "mist", layers = woods },
    evening = { hour = "dusk" },
    burning = { hour = "blaze", weather = "embers" },
    airstrip = { hour = "noon", layers = airstrip, crust = "concrete" },
    airstrip_by_night = { hour = "night", layers = airstrip, crust = "concrete" },
  },
}
