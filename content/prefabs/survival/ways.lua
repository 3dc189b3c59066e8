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

--- One of a kind climbs out of the ground at each x in turn: `rise(foes.zombie, 12, 20, 44)`.
function ways.rise(kind, ...)
  local risen = {}
  for place, x in ipairs { ... } do
    risen[place] = kit.after { delay = (place - 1) * 0.35, kind { at = x, from = "grave" } }
  end
  return risen
end

--- The dead take shape in a doorway.
function ways.haunt(at) return ways.in_file { at = at, from = "smoke" } end

return ways
