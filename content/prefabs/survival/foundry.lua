-- The foundry's six arenas. Each has a `layout` for kit.survival, and the ways in (see ways.lua) that are its own.
-- The view rises with the hero, so no deck or lift takes him so high that the floor goes behind the controls.
local kit = require "prefabs.kit"
local order = require "prefabs.order"
local paints = require "prefabs.themes.paints"
local ways = require "prefabs.survival.ways"

local ground, door = kit.ground, ways.door
local foundry = { west = ways.west, east = ways.east }

local function out_of_the_scrap(x) return ways.in_file { at = x, from = "below" } end
local function off_the_hook(x) return ways.in_file { at = x, from = "above" } end
local function shed(x) return kit.building { at = x, width = 9, height = 8, blank = true } end

--- Scenery that repeats: `fields` are those of its `TiledSprite`.
local function strip(picture, position, fields)
  return function(level)
    local recolour = paints.recolour(level.theme.hour, { shadow = 0.12, haze = 0.06 })
    return { name = "Strip", position = position, components = { { "TiledSprite", order = order.scenery - 1,
      picture = { "world/foundry/places/" .. picture, recolour = recolour },
      endless = fields.endless, size = fields.size, scroll = fields.scroll } } }
  end
end

local function production_line(y)
  return { strip("overhead_rail", { 0, y }, { endless = true }),
    strip("hanging_parts", { 0, y - 5.2 }, { endless = true, scroll = { -2.5, 0 } }) }
end

-- A hollow between two heaps, whose scrap is not all dead. The slopes spoil level shots, the robots' and the hero's.
foundry.scrapyard = {
  west_heap = out_of_the_scrap(12), east_heap = out_of_the_scrap(52), magnet = off_the_hook(46),
  layout = {
    ground = { ground.flat(16), ground.slope(7, -1.5), ground.flat(18), ground.slope(7, 1.5), ground.flat(16) },
    landmarks = { { "scrap_mound", 8.5 }, { "fallen_giant", 31 }, { "magnet_crane", 56, mirrored = true },
      { "bales", { 49.5, -0.2 } }, { "scrap_mound", 68, mirrored = true }, { "bales", -3 } },
    scenery_gap = 40,
  },
}

-- A hall with a door at each end and the line overhead. A hoist goes to and fro above the shots, and the saws.
foundry.line = {
  west_door = door(9), east_door = door(53), west_hook = off_the_hook(17), east_hook = off_the_hook(45),
  layout = {
    ground = { ground.flat(62) }, scenery_gap = 40,
    landmarks = { { "press", 20 }, { "belt", 31 }, { "press", 42 }, { "robot_arm", 25.5 },
      { "robot_arm", 36.5, mirrored = true } },
    production_line(18), shed(8), shed(54), kit.lift { at = 21, to = 41, up = 4, speed = 4 },
  },
}

-- A ladle pours into a channel under a grating. Jets that fire in turn cut the floor in three, and robots ignore them.
foundry.casting_floor = {
  west_door = door(9), east_door = door(55),
  layout = {
    ground = { ground.flat(27), ground.bridge(10), ground.flat(27) }, scenery_gap = 40,
    landmarks = { { "ladle", { 32, 14 } }, { "moulds", 22.8 }, { "moulds", 41.2, mirrored = true }, { "ingots", 0.5 },
      { "crucible", 64 } },
    strip("melt_stream", { 31.2, -4 }, { size = { 0, 17.4 }, scroll = { 0, -9 } }), shed(8), shed(56),
    kit.fire { at = 17, width = 3, every = 5 }, kit.after { delay = 2.5, kit.fire { at = 47, width = 3, every = 5 } },
  },
}

-- Pylons and transformers round an inspection deck. Its missions switch on wires that pen the hero in.
foundry.switchyard = {
  door = door(57), west_pylon = off_the_hook(14), east_pylon = off_the_hook(50),
  layout = {
    ground = { ground.flat(64) }, scenery_gap = 40,
    landmarks = { { "pylon", -16 }, { "pylon", 8 }, { "pylon", 32 }, { "pylon", 56 }, { "pylon", 80 },
      { "transformer", 21 }, { "transformer", 43 }, { "coil", 14 }, { "coil", 50 } },
    shed(58), kit.platform { at = 32, width = 9 },
  },
}

-- The longest floor, where armour comes off the line. Two loading lifts take the hero over its shells.
foundry.railhead = {
  west_wagon = off_the_hook(20), east_wagon = off_the_hook(54),
  layout = {
    ground = { ground.flat(74) }, scenery_gap = 40,
    landmarks = { { "rail_signal", 6 }, { "shunter", 16 }, { "melt_wagon", 29 }, { "melt_wagon", 43 },
      { "melt_wagon", 57 }, { "rail_signal", 68, mirrored = true } },
    kit.lift { at = 25, rise = 4.2, width = 6, speed = 2 }, kit.lift { at = 49, rise = 4.2, width = 6, speed = 2 },
  },
}

-- The yard where the forgemaster stands in its scaffold, at x = 46.
foundry.cradle = {
  door = door(9), west_hook = off_the_hook(17), scaffold = off_the_hook(51),
  layout = {
    ground = { ground.flat(62) }, start = 30, scenery_gap = 40,
    landmarks = { { "cradle", 46 }, { "console", 34 }, { "crucible", 16 }, { "coil", 58.5 } },
    shed(8), kit.platform { at = 24, width = 8 },
  },
}

return foundry
