-- A test track for the cars: a bump, a slope of 25 degrees up and down again, and a long straight.
local backdrop = require "prefabs.kit.backdrop"
local ground = require "prefabs.kit.ground"
local player = require "prefabs.player"
local terrain = require "prefabs.kit.terrain"

local theme = require("prefabs.themes").desert.noon
local land = ground.lay { ground.flat(40), ground.hill(10, 1.5), ground.flat(20), ground.slope(30, 14), ground.flat(15), ground.slope(30, -14), ground.flat(100) }

return { objects = { backdrop(theme, land, 4), terrain(theme, land), player.driving { at = { 8, 0 } } } }
