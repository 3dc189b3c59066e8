-- The middle of the graveyard: the chapel yard and the marsh behind it. Each has a `layout` for kit.survival, and the
-- ways in (see ways.lua) that are its own.
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"

local ground = kit.ground
local arenas = {}

local function grave(x) return ways.in_file { at = x, from = "grave" } end
local function doorway(x) return ways.in_file { at = x, from = "doorway" } end

-- Level ground, with a road in through the lych gate. The slabs either side of the chapel are over the bullets and
-- the tremors, but not out of a lantern's reach.
arenas.yard = {
  west_graves = grave(14), east_graves = grave(51), vault = doorway(7),
  layout = {
    ground = { ground.flat(66) }, scenery_gap = 40,
    landmarks = { { "chapel", 33 }, { "vault", 7 }, { "yew", -3 }, { "leaning_stones", 15.5 }, { "headstone", 20.5 },
      { "headstone", 45.5 }, { "open_grave", 51 }, { "lych_gate", 60 }, { "yew", 70 } },
    kit.platform { at = 20, width = 6 }, kit.platform { at = 46, width = 6 },
  },
}

-- A causeway over the drowned church, from the ferry house to the soldiers' plot. A landing stage stands in its middle.
arenas.marsh = {
  ferry_house = doorway(8), reeds = grave(16), front_row = grave(51), back_row = grave(58),
  layout = {
    ground = { ground.flat(22), ground.bridge(22), ground.flat(22) }, scenery_gap = 40,
    landmarks = { { "willow", -2 }, { "ferry_house", 8 }, { "bulrushes", 15.5 }, { "willow", 18.5, mirrored = true },
      { "sunken_belfry", { 39, -1.5 } }, { "bulrushes", 45.8 }, { "headstone", 49.5 }, { "headstone", 53 },
      { "obelisk", 56.5 }, { "headstone", 60 }, { "headstone", 63.5 }, { "mourner", 69 } },
    kit.platform { at = 30, width = 8 },
  },
}

return arenas
