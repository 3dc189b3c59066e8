-- Dunes, red canyons, mud-brick forts and oil wells.
local theme = require "prefabs.themes.theme"

local dunes = {
  { range = "mesas", distance = 0.85, rise = 3.5 },
  { range = "dunes", distance = 0.55, rise = 1.5 },
  { row = { "palms", "rock_spire", "mud_houses", "palms", "rock_arch" }, distance = 0.25, gap = 9 },
}
local town = {
  { range = "dunes", distance = 0.9, rise = 5 },
  { row = { "citadel", "mud_houses", "palms", "mud_houses" }, distance = 0.6, size = 0.7, rise = 3, gap = 0.5 },
  { row = { "mud_houses", "palms", "citadel", "palms", "mud_houses" }, distance = 0.25, gap = 4 },
}
local canyon = {
  { range = "mesas", distance = 0.9, rise = 9 },
  { strip = "canyon", distance = 0.6, rise = -1 },
  { row = { "rock_spire", "rock_arch", "rock_spire" }, distance = 0.25, size = 1.15, gap = 8 },
}
local oil_field = {
  { range = "dunes", distance = 0.9, rise = 4 },
  { row = { "derrick", "rock_spire", "derrick" }, distance = 0.6, size = 0.65, rise = 2.5, gap = 4 },
  { row = { "derrick", "mud_houses", "palms" }, distance = 0.25, gap = 9 },
}

return theme {
  name = "desert",
  crust = "sand", soil = "sandstone",
  wall = "adobe_wall", window = "arched_window", rooftop = "sun_shade",
  deck = "plank_deck", leg = "timber_leg", crate = "crate",
  skyline = { palms = 8, mud_houses = 10.3, citadel = 12.9, derrick = 8, rock_spire = 7.4, rock_arch = 14.2 },
  scenery = {
    { "palm", 5, often = 2 }, { "cactus", 3.4, often = 3 }, { "agave", 4.1, often = 2 }, { "boulders", 6, often = 2 },
    { "ribcage", 8.4 }, { "tent", 10.3 }, { "well", 4.1 }, { "pots", 3.8 }, { "columns", 6.6 }, { "dry_tree", 6 },
    { "pump_jack", 7.6, often = 0 }, { "plane_wreck", 10.3, often = 0 }, { "caravanserai", 11.3, often = 0 },
  },
  layers = dunes,
  usual = "noon",
  variants = {
    dawn = { hour = "dawn", layers = town },
    noon = { hour = "heat" },
    canyon = { hour = "heat", layers = canyon },
    dusk = { hour = "dusk", layers = oil_field },
    night = { hour = "night", layers = town },
    storm = { hour = "sandstorm", layers = oil_field, weather = "sand" },
  },
}
