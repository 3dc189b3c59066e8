-- A bare arena with one of everything, and a match on it whose display only takes notes.
local arena = require "prefabs.match.arena"
local rules = require "prefabs.match.rules"
local sticks = require "prefabs.match.sticks"

local function block(left, right, top, depth)
  local corners = { { left, top - depth }, { right, top - depth }, { right, top }, { left, top } }
  return { name = "Block", layer = "Ground", components = {
    { "PolygonCollider", points = corners }, { "Shape", points = corners, colour = "#59606e" },
  } }
end

local function ledge(left, right, top)
  local line = { { left, top }, { right, top } }
  return { name = "Ledge", layer = "Ground", components = {
    { "EdgeCollider", points = line, oneWay = true }, { "Ribbon", points = line, width = 0.4, colour = "#aab4c2" },
  } }
end

local yard = arena {
  name = "Yard", left = -42, right = 42, bottom = -8, top = 34,
  spawns = { { -30, 0 }, { -12, 0 }, { 18, 0 }, { -20, 7 } },
  weapons = { { -24, 7, "rocket_launcher" }, { 28, 17 } },
  power_ups = { { -16, 7, "bandage" }, { -2, 14 } },
  pads = { { 34, 0, height = 20 } },
  portals = { { -38, 0, name = "Low", to = { "High" } }, { -38, 22, name = "High", to = { "Low" } } },
  children = {
    block(-42, 4, 0, 8), block(12, 42, 0, 8), block(-44, -41, 50, 58), block(41, 44, 50, 58),
    ledge(-27, -13, 7), ledge(-8, 4, 14), block(18, 31, 17, 1), block(-42, -28, 22, 1),
  },
}

return { objects = {
  rules({ yard }, { ui = ref "Notes" }),
  { name = "Notes", components = { { "Notes" } } },
  { name = "Sticks", active = false, components = { { "Canvas" } }, children = sticks },
} }
