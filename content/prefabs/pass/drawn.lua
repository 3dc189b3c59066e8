-- The pictures of `art/world/snow/`, in a level's light.
local merge = require("prefabs.kit.parts").merge
local order = require "prefabs.order"
local paints = require "prefabs.themes.paints"

local drawn = { far = { shadow = 0.22, haze = 0.12 }, near = { shadow = 0.06, haze = 0.04 } }

function drawn.picture(level, name, air)
  return { "world/snow/" .. name, recolour = paints.recolour(level.theme.hour, air or drawn.far) }
end

--- An object that shows one. `fields` are the object's own, and the sprite's `order` and `air`.
function drawn.object(level, name, fields)
  local object = merge({ name = "Piece" }, fields)
  local sprite = { "Sprite", picture = drawn.picture(level, name, object.air), order = object.order or order.scenery }
  object.components, object.order, object.air = { sprite, object.components }, nil, nil
  return object
end

return drawn
