-- The object for land that `ground.lay` has laid: its colliders, and its looks in a theme.
local colour = require "prefabs.colour"
local order = require "prefabs.order"

local ink, black = "#1b1622", "#000000"
local crust_width = 3.52 -- the height of the crust pictures
local depth = 30         -- how far the earth goes on below its lowest point
local liquid_drop = 3.4  -- from a pit's lip to its liquid
local liquids = { water = "#3f86b0", acid = "#4c9c38", melt = "#e8602a" }

local function part(name, component, position)
  return { name = name, position = position, components = { component } }
end

-- `line` with a wall down to `bottom` at each end.
local function walled(line, bottom)
  local points = { { line[1][1], bottom }, table.unpack(line) }
  points[#points + 1] = { line[#line][1], bottom }
  return points
end

-- A sheer face from `a` to `b`: an outline, and a rim that catches the light or lies in shade.
local function face(a, b)
  local rising = b[2] > a[2]
  local x = a[1] + (rising and 0.2 or -0.2)
  return {
    part("Rim", { "Ribbon", points = { { x, a[2] }, { x, b[2] } }, width = 0.4,
      colour = rising and "#ffffff24" or "#1b162250", order = order.ground + 2 }),
    part("Face", { "Ribbon", points = { a, b }, width = 0.12, colour = ink, order = order.ground + 2 }),
  }
end

local function bank(theme, line, bottom)
  local light = theme.hour.light
  local outline = walled(line, bottom)
  local parts = {
    part("Soil", { "Shape", points = outline, picture = "world/ground/" .. theme.soil, colour = light,
      order = order.ground }),
  }
  -- The crust lies on each stretch between two sheer faces.
  local stretch = {}
  for index = 2, #outline do
    local a, b = outline[index - 1], outline[index]
    if a[1] == b[1] then
      if #stretch > 1 then
        parts[#parts + 1] = part("Crust", { "Ribbon", points = stretch, width = crust_width, colour = light,
          picture = "world/ground/" .. theme.crust, order = order.ground + 1 })
      end
      parts[#parts + 1] = face(a, b)
      stretch = {}
    end
    stretch[#stretch + 1] = b
  end
  return parts
end

local function box(left, right, top, bottom)
  return { { left, top }, { right, top }, { right, bottom }, { left, bottom } }
end

local function pool(theme, gap, lip, bottom, liquid)
  local light = liquid == "water" and theme.hour.light or "#ffffff" -- the others glow
  local shallow = colour.multiply(liquids[liquid], light)
  local surface = lip - liquid_drop
  return {
    part("Surface", { "TiledSprite", picture = "props/works/" .. liquid, size = { gap.right - gap.left, 0 },
      scroll = { 0.8, 0 }, colour = light, order = order.ground - 1 }, { gap.left, surface - 2 }),
    part("Deep", { "Shape", points = box(gap.left, gap.right, surface - 1.8, bottom),
      colours = { shallow, shallow, black, black }, order = order.ground - 2 }),
  }
end

local function bridge(theme, gap)
  local function span(name, picture, y, layer)
    return part(name, { "TiledSprite", picture = "world/building/" .. picture, size = { gap.right - gap.left, 0 },
      colour = theme.hour.light, order = layer }, { gap.left, gap.height + y })
  end
  local parts = { span("Deck", theme.deck, -0.88, order.ground + 3), span("Railing", "railing", 0, order.structures) }
  local bays = math.ceil((gap.right - gap.left) / 9)
  for pier = 1, bays - 1 do
    parts[#parts + 1] = part("Pier", { "TiledSprite", picture = "world/building/" .. theme.leg, size = { 0, 16 },
      colour = theme.hour.light, order = order.ground - 3 },
      { gap.left + (gap.right - gap.left) * pier / bays - 1, gap.height - 16.5 })
  end
  return parts
end

local function chasm(theme, land, gap, bottom)
  local lip = math.min(gap.height, land:height_at(gap.right))
  local liquid = gap.liquid == true and theme.liquid or gap.liquid
  local far_wall = colour.multiply(theme.hour.light, "#a09cb0")
  return {
    part("FarWall", { "Shape", points = box(gap.left, gap.right, lip - 0.5, lip - 7), order = order.ground - 6,
      picture = "world/ground/" .. theme.soil, colours = { far_wall, far_wall, black, black } }),
    part("FarLip", { "Ribbon", points = { { gap.left, lip - 0.4 }, { gap.right, lip - 0.4 } },
      width = crust_width * 0.6, picture = "world/ground/" .. theme.crust,
      colour = colour.multiply(far_wall, "#a8a8b0"), order = order.ground - 5 }),
    part("Dark", { "Shape", points = box(gap.left, gap.right, lip - 7, bottom), colour = black,
      order = order.ground - 6 }),
    liquids[liquid] and pool(theme, gap, lip, bottom, liquid) or false,
    gap.bridged and bridge(theme, gap) or false,
  }
end

return function(theme, land)
  local bottom = land.lowest - depth
  local colliders, children = {}, {}
  for index, line in ipairs(land.walks) do
    colliders[index] = { "EdgeCollider", points = walled(line, bottom) }
  end
  for _, line in ipairs(land.banks) do
    children[#children + 1] = bank(theme, line, bottom)
  end
  for _, gap in ipairs(land.gaps) do
    children[#children + 1] = not gap.open and chasm(theme, land, gap, bottom)
  end
  return { name = "Ground", tag = "Plat", layer = "Ground", components = colliders, children = children }
end
