-- The enemy's arms works: chimneys, cranes and assembly halls.
local theme = require "prefabs.themes.theme"

local works = {
  { range = "city", distance = 0.9, rise = 4 },
  { row = { "chimneys", "cooling_tower", "gas_holder", "crane", "silos" }, distance = 0.6, size = 0.75, rise = 2.5,
    gap = 0 },
  { row = { "saw_shed", "silos", "chimneys", "gas_holder", "saw_shed" }, distance = 0.25, gap = 3 },
}
local yard = {
  { range = "mountains", distance = 0.9, rise = 3 },
  { row = { "crane", "cooling_tower", "saw_shed", "crane", "chimneys" }, distance = 0.55, size = 0.9, rise = 2,
    gap = 1 },
  { strip = "pipe_rack", distance = 0.2 },
}
local outskirts = {
  { range = "mountains", distance = 0.9, rise = 4 },
  { row = { "chimneys", "cooling_tower", "saw_shed", "crane", "silos" }, distance = 0.65, size = 0.7, rise = 2,
    gap = 5 },
}
local hall = {
  { strip = "hall", distance = 0.55, rise = -1 },
  { row = { "silos", "gas_holder", "crane" }, distance = 0.4, size = 0.8, gap = 12 },
  { strip = "pipe_rack", distance = 0.2 },
}

local function landmark(name, width, sheet)
  return { name, width, often = 0, sheet = sheet or "factory/landmarks" }
end

return theme {
  name = "factory",
  crust = "concrete", soil = "footings", liquid = "acid",
  wall = "sheet_wall", window = "lit_window", rooftop = "roof_tank",
  deck = "girder_deck", leg = "steel_leg", crate = "steel_crate",
  skyline = { chimneys = 7.3, saw_shed = 12.3, cooling_tower = 8.1, gas_holder = 8.4, crane = 10, silos = 9 },
  scenery = {
    { "container", 9.7 }, { "forklift", 8.2 }, { "storage_tank", 7.4 }, { "pipe_bend", 5.8 }, { "pallets", 4.6 },
    { "cable_drum", 6 }, { "flood_light", 3, often = 3, lamp = { 0, 9.1 } }, { "wire_fence", 7.5, often = 2 },
    { "transformer", 3.8 }, { "cones", 5.4 }, { "tyres", 5.4 }, { "hopper", 5.5 }, { "workshop", 12.9, often = 0 },
    landmark("gantry", 20), landmark("turbine", 15.4), landmark("switchboard", 9), landmark("slag_ladle", 10.5),
    landmark("target", 5), landmark("shot_up_hull", 12), landmark("observation_post", 9),
    landmark("signal", 3, "factory/railway"), landmark("buffers", 4, "factory/railway"),
    landmark("robot_arm", 6.2, "foundry/scenery"), landmark("charging_pod", 3.6, "foundry/scenery"),
    landmark("belt", 8.1, "foundry/scenery"), landmark("coil", 3.7, "foundry/scenery"),
    landmark("slag_heap", 14, "foundry/backdrop"),
  },
  layers = works,
  usual = "smog",
  variants = {
    smog = { hour = "smog" },
    dusk = { hour = "dusk", layers = yard },
    night = { hour = "night" },
    storm = { hour = "storm", layers = yard, weather = "rain" },
    indoors = { hour = "work_lights", layers = hall, indoors = true, crust = "plates", weather = "motes" },
    slag = { hour = "red_moon", layers = yard, liquid = "melt", weather = "embers" },
    blackout = { hour = "standby", layers = hall, indoors = true, crust = "plates", wall = "concrete_wall" },
    range = { hour = "dawn", layers = outskirts, crust = "turf", soil = "earth", wall = "concrete_wall" },
    burning = { hour = "blaze", liquid = "melt", weather = "embers" },
  },
}
