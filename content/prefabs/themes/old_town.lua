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
local suburbs = {
  { range = "hills", distance = 0.9, rise = 5 },
  { row = rooftops, distance = 0.65, size = 0.65, rise = 3, gap = 0 },
  { row = { "dome_hall", "row_houses", "clock_tower", "town_house" }, distance = 0.4, size = 0.9, gap = 12 },
}
local fields = {
  { range = "mountains", distance = 0.92, rise = 4 },
  { row = rooftops, distance = 0.75, size = 0.55, rise = 4.5, gap = 0.5 },
  { range = "hills", distance = 0.45, rise = -1.5 },
}

-- The width of everything that can stand in the town, by its sheet.
local sheets = {
  scenery = {
    street_lamp = 1.6, plane_tree = 7.4, market_stall = 6.5, wrecked_car = 7.6, bench = 4.2, poster_column = 2.6,
    rubble = 5.8, railings = 7.7, planter = 3.4, broken_wall = 7.9, fountain = 6.8, statue = 3.8, bakery = 11.4,
  },
  districts = {
    haystack = 5.3, farm_fence = 7.7, poplar = 3.2, sunflowers = 4.2, flower_cart = 6.6, fish_stall = 6.5, produce = 5,
    bunting = 12.3, cafe_table = 5.4, washing = 9, dovecote = 3.5, water_tank = 5, casks = 4.6, tram_pole = 2,
    tram_stop = 8, guard_rail = 9.8, road_sign = 6, billboard = 10.5, bollards = 5.8, life_buoy = 2.2,
    rowing_boat = 7.4, hedge = 8.2, burnt_tree = 5.8,
  },
  landmarks = {
    windmill = 9, barn = 13.8, market_hall = 24, town_hall = 23, inn = 12.5, tram = 18.5, tram_shed = 25,
    petrol_station = 18.5, crane = 7, lock_house = 11.4, bandstand = 14.5, carousel = 13.8, town_wall = 12,
    town_gate = 23, gate_doors = 10.7,
  },
}
local lamps = { street_lamp = { 0, 7.5 }, inn = { -2.2, 3.2 }, lock_house = { -2.4, 4 } }

--- The scenery of a district, in which `names` are dealt, each as often as it is named. The rest is placed by hand.
local function district(names)
  local rows = {}
  for sheet, widths in pairs(sheets) do
    for name, width in pairs(widths) do
      local _, often = names:gsub("%f[%S]" .. name .. "%f[%s\0]", "")
      table.insert(rows, { name, width, often = often, lamp = lamps[name], sheet = "old_town/" .. sheet })
    end
  end
  table.sort(rows, function(a, b) return a[1] < b[1] end)
  return rows
end

return theme {
  name = "old_town",
  crust = "cobbles", soil = "earth", liquid = "water",
  wall = "brick_wall", window = "shuttered_window", rooftop = "chimney_pots",
  deck = "slab_deck", leg = "timber_leg", crate = "crate",
  skyline = { gable_house = 5.7, town_house = 7, bombed_house = 7.6, clock_tower = 4.2, dome_hall = 10.5,
    row_houses = 10 },
  scenery = district [[street_lamp street_lamp street_lamp street_lamp plane_tree plane_tree market_stall wrecked_car
    bench poster_column rubble rubble railings planter broken_wall]],
  layers = streets,
  usual = "dusk",
  variants = {
    dawn = { hour = "dawn", layers = outskirts, crust = "turf", weather = "leaves" },
    noon = { hour = "noon" },
    dusk = { hour = "dusk" },
    night = { hour = "night" },
    storm = { hour = "storm", layers = outskirts, weather = "rain" },
    burning = { hour = "blaze", layers = ruins, weather = "embers",
      scenery = district "burnt_tree burnt_tree rubble rubble broken_wall wrecked_car street_lamp railings" },

    farms = { hour = "dawn", layers = fields, crust = "turf", weather = "leaves",
      scenery = district "haystack farm_fence farm_fence poplar poplar sunflowers sunflowers plane_tree" },
    market = { hour = "noon",
      scenery = district "market_stall market_stall fish_stall flower_cart produce bunting casks street_lamp" },
    square = { hour = "dusk",
      scenery = district "cafe_table cafe_table street_lamp street_lamp planter poster_column plane_tree bench" },
    lane = { hour = "night", window = "lit_window",
      scenery = district "street_lamp street_lamp street_lamp casks washing poster_column railings planter" },
    tramway = { hour = "dawn",
      scenery = district "street_lamp poster_column railings railings bench plane_tree planter wrecked_car" },
    ring_road = { hour = "dusk", layers = suburbs,
      scenery = district "guard_rail guard_rail guard_rail street_lamp street_lamp poplar plane_tree wrecked_car" },
    canal = { hour = "storm", layers = outskirts, weather = "rain",
      scenery = district "bollards bollards life_buoy rowing_boat casks street_lamp street_lamp poplar" },
    park = { hour = "noon", layers = suburbs, crust = "turf", weather = "leaves",
      scenery = district "plane_tree plane_tree poplar hedge hedge bench planter street_lamp sunflowers" },
  },
}
