-- Fir woods and listening posts under high peaks.
local theme = require "prefabs.themes.theme"

local woods = {
  { range = "peaks", distance = 0.75, rise = 3 },
  { range = "forest", distance = 0.6, rise = 2 },
  { row = { "firs", "tall_fir", "chalet", "firs", "tall_fir" }, distance = 0.25, gap = 3 },
}
local station = {
  { range = "peaks", distance = 0.8, rise = 2 },
  { row = { "crag", "pylon", "firs", "radar_dome" }, distance = 0.6, size = 0.65, rise = 2.5, gap = 0.5 },
  { row = { "radar_dome", "firs", "pylon", "crag" }, distance = 0.25, gap = 6 },
}
local cave = {
  { strip = "ice_cave", distance = 0.7, rise = -3 },
  { row = { "crag" }, distance = 0.5, size = 0.7, rise = 1.5, gap = 2 },
  { row = { "crag" }, distance = 0.25, gap = 10 },
}

return theme {
  name = "snow",
  crust = "snow", soil = "permafrost", liquid = "water",
  wall = "log_wall", window = "lit_window", rooftop = "chimney_pots",
  deck = "snowy_deck", leg = "timber_leg", crate = "crate",
  skyline = { firs = 8.2, tall_fir = 7.5, chalet = 8.4, radar_dome = 6, pylon = 5, crag = 10.8 },
  scenery = {
    { "fir", 6.8, often = 3, outdoors = true }, { "sapling", 3.8, often = 2, outdoors = true },
    { "birch", 4.5, often = 2, outdoors = true }, { "log_pile", 5 }, { "snow_fence", 7.3, outdoors = true },
    { "ice_shards", 4.9, often = 2 }, { "snow_rock", 5.4, often = 2 }, { "sledge", 5.2 }, { "trail_post", 3.3 },
    { "aerial_mast", 5.4, outdoors = true },
    { "snowman", 3.8, often = 0 }, { "snowcat", 6.8, often = 0 }, { "cabin", 12.1, often = 0 },
  },
  layers = woods,
  usual = "noon",
  variants = {
    dawn = { hour = "dawn", layers = station },
    noon = { hour = "noon", weather = "snow" },
    dusk = { hour = "dusk", weather = "snow" },
    night = { hour = "polar_night", layers = station },
    storm = { hour = "whiteout", weather = "blizzard" },
    cave = { hour = "ice_light", layers = cave, indoors = true, wall = "concrete_wall" },
  },
}
