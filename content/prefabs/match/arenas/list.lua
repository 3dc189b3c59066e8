-- The arenas in the order of their numbers on the wire, as the menu knows them. Each has a page in this folder.
local words = require "text.match"

local list = {}
for number, key in ipairs { "market", "melt", "relay" } do
  list[number] = { key = key, name = words[key], postcard = "arenas/postcards/" .. key }
end
return list
