-- The outpost's seven arenas. Each has a `layout` for kit.survival, and the ways in that are its own. A way in takes a
-- list of enemies: `west { foes.rifleman() }`, `camp.west_door { foes.guard(), foes.commando() }`.
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"

local ground, door, perch = kit.ground, ways.door, ways.perch
local outpost = { west = ways.west, east = ways.east }

-- An open road that vans use from either end, with a bunker's roof in the middle to jump the crossfire on.
do
  local lookout, guardhouse = kit.tower { at = 9, height = 7 }, kit.building { at = 53, width = 12, height = 8,
    blank = true }
  outpost.gate = {
    door = door(51), lookout = perch(lookout), roof = perch(guardhouse, 50),
    layout = {
      ground = { ground.flat(64) },
      landmarks = { { "sentry_box", 15.5 }, { "boom_barrier", 21 }, { "boom_barrier", 43.5, mirrored = true },
        { "pennant", { 30, 3.8 } }, { "yard_lamp", 25 }, { "yard_lamp", 39, mirrored = true } },
      lookout, kit.bunker(32), guardhouse,
    },
  }
end

-- A parade ground with no cover between two barracks, whose doors are within a shot of its middle.
do
  local function barracks(x) return kit.building { at = x, width = 14, height = 8, blank = true } end
  local west_block, east_block = barracks(8), barracks(54)
  outpost.camp = {
    west_door = door(11), east_door = door(51), west_roof = perch(west_block, 13), east_roof = perch(east_block, 49),
    layout = {
      ground = { ground.flat(62) },
      landmarks = { { "washing_line", 21 }, { "command_hut", 31 }, { "pennant", 37.5 }, { "field_kitchen", 42.5 },
        { "water_tank", -4 }, { "army_tent", 68 } },
      west_block, east_block, kit.platform { at = 18, width = 5.5 }, kit.platform { at = 44, width = 5.5 },
    },
  }
end

-- A barrier in mid-river parts the two banks: nobody gets past it, and each bank has a tower for a marksman.
do
  local west_tower, east_tower = kit.tower { at = 14, height = 6 }, kit.tower { at = 54, height = 6 }
  outpost.bridge = {
    west_tower = perch(west_tower), east_tower = perch(east_tower),
    layout = {
      ground = { ground.flat(21), ground.bridge(26), ground.flat(21) }, start = 31,
      landmarks = { { "bridge_truss", { 34, 0 } }, { "reeds", 18.8 }, { "reeds", 49.2 }, { "rowing_boat", 62 },
        { "oak", 5 }, { "sentry_box", 9 } },
      west_tower, east_tower, kit.cover { at = 34, kind = "barrier" },
    },
  }
end

-- High ground that no van can climb. Its slopes hide whoever comes up them, and it lies open to the sky.
outpost.hill = {
  layout = {
    ground = { ground.flat(4), ground.climb(16, 4), ground.flat(28), ground.climb(16, -4), ground.flat(4) },
    landmarks = { { "radio_mast", 34 }, { "radar", 44 }, { "field_radio", 27.5 }, { "searchlight", 22.5 } },
    kit.platform { at = 34, width = 9 },
  },
}

-- Bullets pass over a hero who keeps down in it. Whatever is lobbed, or runs, does not.
outpost.trench = {
  layout = {
    ground = { ground.flat(17), ground.slope(8, -3), ground.flat(14), ground.slope(8, 3), ground.flat(17) },
    landmarks = { { "revetment", { 32, -3 } }, { "shattered_tree", 14 }, { "howitzer", 6, mirrored = true },
      { "barbed_wire", 50.5 }, { "shattered_tree", 56, mirrored = true }, { "tank_traps", 61 } },
  },
}

-- The longest arena and the barest: room for vehicles, and for a run from under a bomb.
do
  local control = kit.building { at = 61, width = 9, height = 8, blank = true }
  local landmarks = { { "hangar", 36 }, { "spotter_plane", 11 }, { "windsock", 20.5 }, { "radar", 71 } }
  for x = -22, 98, 10 do table.insert(landmarks, { "runway_light", x }) end
  outpost.airstrip = {
    door = door(60), roof = perch(control, 59),
    layout = {
      ground = { ground.flat(76) }, landmarks = landmarks, scenery_gap = 9,
      control, kit.platform { at = 53, width = 6 },
    },
  }
end

-- Gantries on two levels round the tanks, a stack of crates in the middle, and fuel wherever one would like to stand.
do
  local west_gantry = kit.platform { at = 15, width = 12, height = 8 }
  local east_gantry = kit.platform { at = 49, width = 12, height = 8 }
  outpost.depot = {
    west_door = door(4), east_door = door(60), west_gantry = perch(west_gantry), east_gantry = perch(east_gantry),
    layout = {
      ground = { ground.flat(64) }, start = 28,
      landmarks = { { "fuel_tank", 15 }, { "fuel_tank", 49 }, { "pipework", 27 }, { "pipework", 37, mirrored = true },
        { "yard_lamp", 32 }, { "supply_lorry", 72 } },
      kit.building { at = 4, width = 8, height = 8, blank = true }, west_gantry, kit.platform { at = 24, width = 6 },
      kit.crates { at = 32, stack = { 1 } },
      kit.platform { at = 40, width = 6 }, east_gantry, kit.building { at = 60, width = 8, height = 8, blank = true },
      kit.barrel(12), kit.barrel(52),
    },
  }
end

return outpost
