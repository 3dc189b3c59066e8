-- A track for the cars: a bump, a slope of 25 degrees up and down again, and hidden enemies for a test to show.
local backdrop = require "prefabs.kit.backdrop"
local enemies = require "prefabs.enemies"
local ground = require "prefabs.kit.ground"
local player = require "prefabs.player"
local terrain = require "prefabs.kit.terrain"

local theme = require("prefabs.themes").desert.noon
local flat, slope = ground.flat, ground.slope
local land = ground.lay { flat(50), ground.hill(10, 1.5), flat(20), slope(30, 14), flat(15), slope(30, -14), flat(200) }

return { objects = {
  backdrop(theme, land, 4), terrain(theme, land), player.driving { at = { 8, 0 } },
  enemies.grenadier { name = "Target", at = { 36, 0 }, active = false, asleep = true },
  enemies.heavy_gunner { name = "Gunner", at = { 26, 0 }, active = false },
} }
