-- A mission's tile: its number to press, and under that number the padlock card that covers the tile while the mission
-- is out of reach. The story's pages and the HQ's quick start both use it, so that a lock looks alike in both.
local w = require "prefabs.widgets"

local tiles = {}

--- Options: `number`, `size`, and those of a button. Returns the tile and its lock, which starts hidden.
function tiles.mission(o)
  local height = o.size[2]
  local lock = w.card {
    name = "Lock", active = false, margin = -2,
    w.icon { icon = "lock", size = height * 0.4, anchor = "bottom_right", at = { height * 0.1, -height * 0.08 } },
  }
  local options = { text = tostring(o.number), font = height * 0.46, refused = "Mission locked", under = lock }
  for key, value in pairs(o) do
    if key ~= "number" then options[key] = value end
  end
  return w.button(options), lock
end

return tiles
