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
local heights = {
  { range = "mesas", distance = 0.9, rise = 2 },
  { strip = "canyon", distance = 0.65, rise = -11 },
  { row = { "rock_spire", "rock_arch", "rock_spire" }, distance = 0.35, size = 1.2, rise = -9, gap = 12 },
}
local open_sand = {
  { range = "mesas", distance = 0.9, rise = 4.5 },
  { range = "dunes", distance = 0.6, rise = 2 },
  { row = { "rock_spire", "palms", "rock_arch" }, distance = 0.3, size = 0.8, gap = 22 },
}

local widths = {
  palm = 5, cactus = 3.4, agave = 4.1, boulders = 6, ribcage = 8.4, tent = 10.3, well = 4.1, pots = 3.8, columns = 6.6,
  dry_tree = 6, pump_jack = 7.6, plane_wreck = 10.3, caravanserai = 11.3, telegraph_pole = 3.4, burnt_lorry = 10,
  water_tower = 5.8, rubble = 8.2, storage_tank = 11.7, derrick = 6.6, burnt_derrick = 8, oil_drums = 5.4,
  mine_mouth = 15.4, ore_cart = 5.8, gate_tower = 5.8, camel = 7, hangar = 21.8, control_tower = 7.4, windsock = 5,
  rocket_stack = 8.2, radar = 7,
}

--- Scenery in which the pieces that are named are dealt, once for each mention. The rest are landmarks.
local function scenery(names)
  local list, known = {}, {}
  for name in names:gmatch "%S+" do
    if not known[name] then
      known[name] = { name, widths[name], often = 0 }
      table.insert(list, known[name])
    end
    known[name].often = known[name].often + 1
  end
  for name, width in pairs(widths) do
    if not known[name] then table.insert(list, { name, width, often = 0 }) end
  end
  return list
end

local wells = scenery "pump_jack oil_drums oil_drums agave boulders cactus telegraph_pole"
local roadside = scenery "telegraph_pole telegraph_pole cactus cactus agave boulders dry_tree ribcage"
local rocks = scenery "boulders boulders cactus cactus agave agave dry_tree ribcage"

return theme {
  name = "desert",
  crust = "sand", soil = "sandstone",
  wall = "adobe_wall", window = "arched_window", rooftop = "sun_shade",
  deck = "plank_deck", leg = "timber_leg", crate = "crate",
  skyline = { palms = 8, mud_houses = 10.3, citadel = 12.9, derrick = 8, rock_spire = 7.4, rock_arch = 14.2 },
  scenery = scenery [[palm palm cactus cactus cactus agave agave boulders boulders ribcage tent well pots columns
    dry_tree]],
  layers = dunes,
  usual = "noon",
  variants = {
    dawn = { hour = "dawn", layers = town },
    noon = { hour = "heat" },
    canyon = { hour = "heat", layers = canyon, scenery = rocks },
    dusk = { hour = "dusk", layers = oil_field },
    night = { hour = "night", layers = town },
    storm = { hour = "sandstorm", layers = oil_field, weather = "sand", scenery = roadside },
    fumes = { hour = "smog", layers = oil_field, scenery = wells, wall = "sheet_wall", window = "slit_window",
      rooftop = "roof_tank", deck = "girder_deck", leg = "steel_leg" },
    highway = { hour = "dusk", layers = open_sand, scenery = roadside },
    oasis = { hour = "noon", layers = town, scenery = scenery "palm palm palm pots pots agave agave" },
    airfield = { hour = "dawn", layers = open_sand, scenery = scenery "oil_drums agave cactus telegraph_pole",
      wall = "concrete_wall", window = "slit_window", rooftop = "roof_tank", deck = "slab_deck", leg = "steel_leg" },
    gorge = { hour = "night", layers = heights, scenery = rocks },
    burning = { hour = "blaze", layers = oil_field, weather = "embers", scenery = wells, wall = "sheet_wall",
      window = "slit_window", rooftop = "roof_tank", deck = "girder_deck", leg = "steel_leg" },
    thunder = { hour = "storm", weather = "rain", scenery = scenery "boulders agave cactus oil_drums rubble dry_tree",
      layers = open_sand, wall = "concrete_wall", window = "slit_window", rooftop = "roof_tank" },
  },
}
