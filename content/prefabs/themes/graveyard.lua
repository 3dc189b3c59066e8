-- A churchyard whose dead do not lie still.
local theme = require "prefabs.themes.theme"

local churchyard = {
  { range = "hills", distance = 0.9, rise = 4 },
  { row = { "chapel", "grave_hill", "dead_trees", "manor", "cypresses" }, distance = 0.5, size = 0.9, rise = 2,
    gap = 1 },
  { strip = "iron_fence", distance = 0.2 },
}
local moor = {
  { range = "mountains", distance = 0.9, rise = 2 },
  { row = { "grave_hill", "windmill", "cypresses", "chapel" }, distance = 0.6, size = 0.7, rise = 2.5, gap = 1 },
  { row = { "dead_trees", "grave_hill", "cypresses", "dead_trees" }, distance = 0.25, size = 1.1, gap = 3 },
}
local crypt = {
  { strip = "crypt", distance = 0.5, rise = -1 },
  { row = { "grave_hill" }, distance = 0.35, size = 0.8, gap = 9 },
  { strip = "iron_fence", distance = 0.2 },
}

local function landmark(name, width, lamp)
  return { name, width, often = 0, sheet = "graveyard/landmarks", lamp = lamp }
end

return theme {
  name = "graveyard",
  crust = "moss", soil = "bones", liquid = "acid",
  wall = "stone_wall", window = "arched_window", rooftop = "urn",
  deck = "slab_deck", leg = "stone_leg", crate = "crate",
  skyline = { dead_trees = 10, chapel = 10.5, manor = 11, grave_hill = 14, windmill = 7, cypresses = 4.7 },
  scenery = {
    { "headstone", 3, often = 3 }, { "leaning_stones", 5, often = 2 }, { "obelisk", 2.5 }, { "mourner", 4.2 },
    { "tomb", 5.8 }, { "dead_tree", 6, outdoors = true }, { "open_grave", 5.7 }, { "toadstools", 3.1 },
    { "lantern_post", 3.6, often = 2, lamp = { 1.2, 5.4, colour = "#9af06a" } },
    { "pumpkins", 3.4, outdoors = true }, { "brambles", 5.2, outdoors = true },
    { "old_gate", 6.8, often = 0 }, { "mausoleum", 10.3, often = 0 },
    landmark("chapel", 20, { 0, 8.1 }), landmark("lych_gate", 8.4, { 0, 5 }), landmark("yew", 4), landmark("vault", 11),
    landmark("dolmen", 12), landmark("menhir", 2.6), landmark("gibbet", 2), landmark("dead_cart", 9.6),
    landmark("coffins", 6.8), landmark("crematory", 13.4, { 3, 2.6, colour = "#ff8a30" }), landmark("tape", 6.4),
    landmark("willow", 4), landmark("ferry_house", 10, { 3, 4.9 }), landmark("sunken_belfry", 6),
    landmark("bulrushes", 3), landmark("ossuary", 12.8), landmark("pier", 3.6, { 0, 8.4 }),
    landmark("candles", 3.4, { 0, 1.6 }), landmark("throne", 13),
  },
  layers = churchyard,
  usual = "night",
  variants = {
    night = { hour = "witching", weather = "wisps" },
    mist = { hour = "mist", layers = moor, weather = "leaves" },
    red_moon = { hour = "red_moon", layers = moor },
    storm = { hour = "storm", weather = "rain" },
    crypt = { hour = "ghost_light", layers = crypt, indoors = true, crust = "cobbles", weather = "wisps" },
  },
}
