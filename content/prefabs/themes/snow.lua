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

local heights = {
  { range = "peaks", distance = 0.85, rise = 4 },
  { row = { "crag" }, distance = 0.6, size = 0.9, rise = 4, gap = 0 },
  { row = { "crag", "firs", "crag", "pylon" }, distance = 0.35, size = 1.1, rise = 1, gap = 5 },
}
local crags = { heights[1], heights[2], { row = { "crag" }, distance = 0.35, size = 1.2, gap = 14 } }
local shore = {
  { range = "peaks", distance = 0.8, rise = 3.5 },
  { range = "forest", distance = 0.65, rise = 3 },
  { row = { "firs", "chalet", "tall_fir", "firs" }, distance = 0.5, size = 0.5, rise = 2.6, gap = 5 },
}
local cold_store = { { strip = "cold_store", distance = 0.4, rise = -1 } }

local tree_line = 21
local wilds, works = "snow/wilds", "snow/works"
local pieces = {
  { "fir", 6.8, often = 3, below = tree_line }, { "sapling", 3.8, often = 2 },
  { "birch", 4.5, often = 2, below = tree_line }, { "log_pile", 5 }, { "snow_fence", 7.3 },
  { "ice_shards", 4.9, often = 2 }, { "snow_rock", 5.4, often = 2 }, { "sledge", 5.2 }, { "trail_post", 3.3 },
  { "aerial_mast", 5.4 }, { "snowman", 3.8, often = 0 }, { "snowcat", 6.8, often = 0 }, { "cabin", 12.1, often = 0 },
}
for sheet, rows in pairs {
  [wilds] = {
    { "dragon_teeth", 6.6 }, { "fishing_hut", 6.8 }, { "trawler", 16.4 }, { "buoy", 3.6, lamp = { 0.6, 3.8 } },
    { "reeds", 3.8 }, { "floes", 6.4 }, { "tent", 8.4 }, { "lantern", 2.5, lamp = { 1, 3.3 } }, { "frozen_soldier", 5 },
    { "crystals", 4.4, lamp = { 0, 2, colour = "#5ae0ff" } }, { "ice_pillar", 5 }, { "guard_rail", 8.2 },
    { "snow_pole", 1.5 }, { "bend_sign", 3.2 }, { "tunnel", 19.2 }, { "cairn", 10 }, { "chapel", 12 },
  },
  [works] = {
    { "winch_house", 14 }, { "generator", 5.8 }, { "rack", 9 }, { "freezer", 4.5 }, { "big_crate", 4.5 },
    { "turbine", 8.3 }, { "observatory", 15.2 }, { "windsock", 8 },
  },
  ["factory/scenery"] = {
    { "container", 9.7 }, { "forklift", 8.2 }, { "pallets", 4.6 }, { "flood_light", 3, lamp = { 0, 9.1 } },
    { "wire_fence", 7.5 }, { "transformer", 3.8 }, { "pipe_bend", 5.8 }, { "cable_drum", 6 },
  },
  ["outpost/scenery"] = { { "barbed_wire", 6.4 }, { "ammo_boxes", 4.7 }, { "field_radio", 3.9 } },
} do
  for _, row in ipairs(rows) do
    row.sheet, row.often = sheet, 0
    table.insert(pieces, row)
  end
end

--- The scenery of a place where only these pieces are dealt, each so often. All the others can be its landmarks.
local function dealing(often)
  local scenery = {}
  for index, piece in ipairs(pieces) do
    scenery[index] = { piece[1], piece[2], sheet = piece.sheet, lamp = piece.lamp, often = often[piece[1]] or 0 }
  end
  return scenery
end

return theme {
  name = "snow",
  crust = "snow", soil = "permafrost", liquid = "water",
  wall = "log_wall", window = "lit_window", rooftop = "chimney_pots",
  deck = "snowy_deck", leg = "timber_leg", crate = "crate",
  skyline = { firs = 8.2, tall_fir = 7.5, chalet = 8.4, radar_dome = 6, pylon = 5, crag = 10.8 },
  scenery = pieces,
  layers = woods,
  usual = "noon",
  variants = {
    dawn = { hour = "dawn", layers = station },
    noon = { hour = "noon", weather = "snow" },
    dusk = { hour = "dusk", weather = "snow" },
    night = { hour = "polar_night", layers = station },
    storm = { hour = "whiteout", weather = "blizzard" },
    cave = { hour = "ice_light", layers = cave, indoors = true, wall = "concrete_wall", rooftop = "roof_tank",
      scenery = dealing { crystals = 3, ice_pillar = 2, ice_shards = 2, snow_rock = 2, lantern = 1 } },
    gorge = { hour = "dawn", layers = heights },
    lake = { hour = "dusk", layers = shore, weather = "snow",
      scenery = dealing { floes = 4, reeds = 3, buoy = 2, fishing_hut = 1, ice_shards = 1, snow_pole = 1 } },
    radar = { hour = "polar_night", layers = station, wall = "concrete_wall", window = "slit_window", leg = "steel_leg",
      rooftop = "roof_tank", scenery = dealing { wire_fence = 3, flood_light = 2, aerial_mast = 1, generator = 1,
        snow_rock = 2, sapling = 2, cable_drum = 1, dragon_teeth = 1 } },
    depot = { hour = "work_lights", layers = cold_store, indoors = true, weather = "motes", crust = "plates",
      soil = "footings", wall = "sheet_wall", window = "slit_window", rooftop = "roof_tank",
      leg = "steel_leg", crate = "steel_crate",
      scenery = dealing { rack = 4, freezer = 3, big_crate = 2, pallets = 1, container = 1, ice_shards = 1 } },
    road = { hour = "noon", layers = heights, leg = "stone_leg",
      scenery = dealing { guard_rail = 4, snow_pole = 4, bend_sign = 1, snow_rock = 2, sapling = 2, fir = 1 } },
    dam = { hour = "dusk", layers = shore, crust = "concrete", soil = "footings", wall = "concrete_wall",
      window = "slit_window", rooftop = "roof_tank", leg = "steel_leg", crate = "steel_crate",
      scenery = dealing { flood_light = 2, pipe_bend = 1, transformer = 1, guard_rail = 2, ice_shards = 2 } },
    summit = { hour = "storm", layers = crags, weather = "blizzard", wall = "stone_wall", leg = "steel_leg",
      scenery = dealing { snow_rock = 4, ice_shards = 3, snow_pole = 3, cairn = 1 } },
  },
}
