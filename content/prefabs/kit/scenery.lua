-- What stands along the ground behind the fighters and cannot be touched.
local dealer = require "prefabs.kit.dealer"
local effects = require "prefabs.effects"
local order = require "prefabs.order"
local paints = require "prefabs.themes.paints"

local air = { shadow = 0.22, haze = 0.12 }
local margin = 36       -- how far past the level's ends scenery is still seen
local most_buried = 0.7 -- on uneven ground a piece stands at the lowest point, with the rest of its foot in the earth

local function piece_named(theme, name)
  for _, piece in ipairs(theme.scenery) do
    if piece[1] == name then return piece end
  end
  error(("%s has no scenery called %s"):format(theme.name, name))
end

local function standing(theme, recolour, piece, position, mirrored)
  local lamp, sheet = theme.hour.lamps and piece.lamp, piece.sheet or theme.name .. "/scenery"
  return {
    name = piece[1], position = position, scale = mirrored and { -1, 1 } or nil,
    components = { { "Sprite", order = order.scenery,
      picture = { ("world/%s/%s"):format(sheet, piece[1]), recolour = recolour } } },
    children = { lamp and effects.glow { at = { lamp[1], lamp[2] }, colour = lamp.colour, size = 1.6, opacity = 0.5,
      order = order.scenery + 1 } or false },
  }
end

-- The height at which something `width` wide can stand at `x`, or nil if it would hang over an edge.
local function footing(land, x, width)
  local low, high = land:heights_between(x - width / 2, x + width / 2)
  return low and high - low <= most_buried and low or nil
end

local function overlaps(spans, left, right)
  for _, span in ipairs(spans) do
    if left < span[2] and span[1] < right then return true end
  end
  return false
end

local function everyday_pieces(theme)
  local cards = {}
  for _, piece in ipairs(theme.scenery) do
    for _ = 1, theme.indoors and piece.outdoors and 0 or piece.often or 1 do
      cards[#cards + 1] = piece
    end
  end
  return cards
end

--- Dresses `land` with the scenery of `theme`. The options are:
---   landmarks   pieces placed by hand: `{ "fountain", 40 }`, or `{ "statue", { 60, 8 }, mirrored = true }`
---   clear       stretches `{ left, right }` to leave bare, such as those that structures stand on
---   gap         the usual distance between pieces (4)
---   seed        another number gives another arrangement
return function(theme, land, options)
  options = options or {}
  local recolour = paints.recolour(theme.hour, air)
  local children, taken = {}, { table.unpack(options.clear or {}) }

  for _, landmark in ipairs(options.landmarks or {}) do
    local piece, at = piece_named(theme, landmark[1]), landmark[2]
    if type(at) == "number" then
      at = { at, footing(land, at, piece[2]) or error(("%s needs level ground at x = %s"):format(piece[1], at)) }
    end
    children[#children + 1] = standing(theme, recolour, piece, at, landmark.mirrored)
    taken[#taken + 1] = { at[1] - piece[2] / 2, at[1] + piece[2] / 2 }
  end

  local deal = dealer((options.seed or 1) + 1000)
  local next_piece = deal.deck(everyday_pieces(theme))
  local left = -margin
  while left < land.length + margin do
    local piece = next_piece()
    local width = piece[2]
    local y = not overlaps(taken, left, left + width) and footing(land, left + width / 2, width)
    if y and y < (piece.below or math.huge) then
      children[#children + 1] = standing(theme, recolour, piece, { left + width / 2, y }, deal.toss())
      left = left + width + (options.gap or 4) * deal.between(0.1, 1.4) ^ 2
    else
      left = left + 1
    end
  end
  return { name = "Scenery", children = children }
end
