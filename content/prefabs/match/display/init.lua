-- What is shown over a match.
local sticks = require "prefabs.match.sticks"

return { name = "Display", components = { { "Canvas" } }, children = sticks }
