-- The ways into an arena. Each takes a list of enemies: `ways.west { foes.rifleman() }`.
local kit = require "prefabs.kit"

local function way_in(options)
  return function(enemies)
    return function(level) return level:put(enemies, options) end
  end
end

local ways = { west = way_in { from = "left" }, east = way_in { from = "right" } }

--- An entrance with these options, whose users come one after another.
function ways.in_file(options)
  return function(enemies)
    local file = {}
    for place, foe in ipairs(enemies) do file[place] = kit.after { delay = (place - 1) * 0.8, way_in(options)(foe) } end
    return file
  end
end

function ways.door(x) return ways.in_file { at = x, from = "door" } end
function ways.perch(structure, x) return way_in { on = structure, at = x, from = "above" } end

return ways
