-- Where the robots are cast and put together.
local theme = require "prefabs.themes.theme"

local furnaces = {
  { range = "city", distance = 0.9, rise = 5 },
  { row = { "core_tower", "slag_heap", "flare_stack", "reactor" }, distance = 0.6, size = 0.8, rise = 2.5, gap = 0.5 },
  { row = { "blast_furnace", "giant_frame", "reactor", "flare_stack" }, distance = 0.25, gap = 4 },
}
local slag_tips = {
  { range = "mountains", distance = 0.9, rise = 4 },
  { row = { "slag_heap", "flare_stack", "blast_furnace", "core_tower" }, distance = 0.55, size = 0.9, rise = 2,
    gap = 0 },
  { strip = "ladle_line", distance = 0.2 },
}
local melt_shop = {
  { strip = "melt_shop", distance = 0.55, rise = -1 },
  { row = { "blast_furnace", "reactor" }, distance = 0.4, gap = 10 },
  { strip = "ladle_line", distance = 0.2 },
}
local glazed_hall = { { strip = "glazed_hall", distance = 0.45, rise = -1 } }

local function landmark(name, width, lamp)
  return { name, width, often = 0, sheet = "foundry/places", lamp = lamp }
end

return theme {
  name = "foundry",
  crust = "plates", soil = "machinery", liquid = "melt",
  wall = "plate_wall", window = "slit_window", rooftop = "roof_tank",
  deck = "girder_deck", leg = "steel_leg", crate = "steel_crate",
  skyline = { blast_furnace = 7.8, reactor = 7, flare_stack = 3.8, core_tower = 6.2, giant_frame = 9.1,
    slag_heap = 14 },
  scenery = {
    { "robot_arm", 6.2, often = 2 }, { "crucible", 4.9, lamp = { 0, 4.5, colour = "#ff8a30" } }, { "ingots", 4.4 },
    { "console", 3.6 }, { "charging_pod", 3.6 }, { "scrap_heap", 6.6 }, { "great_gear", 5.7 }, { "coil", 3.7 },
    { "belt", 8.1 }, { "vent", 3.3 }, { "beacon", 1, often = 2, lamp = { 0, 5.8, colour = "#ff5a4a" } },
    { "gas_bottles", 3.3 }, { "furnace", 11, often = 0, lamp = { 0, 2.5, colour = "#ff8a30" } },
    { "banner", 5, often = 0, sheet = "factory/landmarks" },
    landmark("magnet_crane", 8), landmark("scrap_mound", 14), landmark("fallen_giant", 13), landmark("bales", 6),
    landmark("press", 9), landmark("ladle", 8, { 0.6, 0.6, colour = "#ff8a30" }), landmark("moulds", 8),
    landmark("transformer", 8.5), landmark("pylon", 5.5), landmark("shunter", 12), landmark("melt_wagon", 14),
    landmark("rail_signal", 2, { 0, 8.9, colour = "#ff5a4a" }), landmark("cradle", 19),
  },
  layers = furnaces,
  usual = "burning",
  variants = {
    burning = { hour = "blaze", weather = "embers" },
    dawn = { hour = "dawn", layers = { furnaces[1], furnaces[2] } },
    storm = { hour = "storm", layers = slag_tips, weather = "rain" },
    smog = { hour = "smog", layers = slag_tips },
    night = { hour = "polar_night" },
    indoors = { hour = "firelight", layers = melt_shop, indoors = true, weather = "embers" },
    assembly = { hour = "skylight", layers = glazed_hall, indoors = true, weather = "motes" },
    night_shift = { hour = "work_lights", layers = glazed_hall, indoors = true, weather = "motes" },
    meltdown = { hour = "blaze_within", layers = glazed_hall, indoors = true, weather = "embers" },
    casting = { hour = "melt_light", layers = glazed_hall, indoors = true, weather = "embers" },
  },
}
