-- The arenas, in the order of their numbers on the wire.
local arena = require "prefabs.match.arena"
local backdrop = require "prefabs.kit.backdrop"
local ground = require "prefabs.kit.ground"
local structures = require "prefabs.kit.structures"
local terrain = require "prefabs.kit.terrain"

local theme = require("prefabs.themes").old_town.dusk
local land = ground.lay { ground.flat(46), ground.pit(8), ground.flat(36) }
local build = structures(theme, land)

return { arena {
  name = "Square", left = 0, right = 90, bottom = -8, top = 38,
  spawns = { { 12, 0 }, { 30, 0 }, { 64, 0 }, { 22, 7 } },
  weapons = { { 18, 7 }, { 72, 17, "rocket_launcher" }, { 60, 0 } },
  power_ups = { { 26, 7 }, { 42, 14 } },
  pads = { { 82, 0, height = 20 } },
  portals = { { 5, 0, name = "Low", to = { "High" } }, { 5, 22, name = "High", to = { "Low" } } },
  children = {
    backdrop(theme, land), terrain(theme, land),
    build.wall { at = 0, height = 50 }, build.wall { at = 90, height = 50 },
    build.platform { at = 22, width = 14, height = 7 }, build.platform { at = 40, width = 12, height = 14 },
    build.platform { at = 70, width = 14, height = 17 }, build.platform { at = 8, width = 14, height = 22 },
  },
} }
