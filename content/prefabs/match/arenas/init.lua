-- The arenas' objects, in the order of their numbers on the wire.
local arenas = {}
for number, entry in ipairs(require "prefabs.match.arenas.list") do
  arenas[number] = require("prefabs.match.arenas." .. entry.key)
end
return arenas
