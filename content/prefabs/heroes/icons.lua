-- Guns and heroes as pictures among widgets. Each is centred on its parent, and measured in screen pixels.
local figure = require "prefabs.figure"

local icons = {}

local function layer(picture, x, y, scale, rotation)
  return {
    name = "Layer", position = figure.at(x, y), scale = scale, rotation = rotation,
    components = { { "Sprite", picture = picture } },
  }
end

--- Any picture, with its pivot at (x, y).
function icons.picture(picture, x, y, scale, rotation)
  return { name = "Icon", children = { layer(picture, x, y, scale, rotation) } }
end

--- A row of prefabs.heroes.arsenal, `width` wide if it is a long gun. Pistols come out smaller.
function icons.gun(row, width)
  local scale = width / math.max(row.muzzle - row.back, 62)
  local x, y = -(row.muzzle + row.back) / 2 * scale, row.hold == "knife" and 0 or -3.5 * scale
  if row.hold ~= "twin" then return { name = "Icon", children = { layer(row.picture, x, y, scale) } } end
  return { name = "Icon", children = {
    layer(row.picture, x + 8 * scale, y + 3 * scale, scale * 0.9),
    layer(row.picture, x - 6 * scale, y - 3 * scale, scale * 0.9),
  } }
end

--- The head of a look, to fill a circle of that diameter.
function icons.portrait(look, diameter)
  local pictures, scale, parts = figure.pictures(look), diameter / 56, {}
  for _, part in ipairs { "head", "face", "headgear" } do
    if pictures[part] then table.insert(parts, layer(pictures[part], -2 * scale, -19 * scale, scale)) end
  end
  return { name = "Portrait", children = parts }
end

return icons
