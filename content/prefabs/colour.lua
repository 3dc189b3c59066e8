-- Sums on "#rrggbb" colours.
local colour = {}

local function by_channel(a, b, combine)
  local result = "#"
  for first = 2, 6, 2 do
    local value = combine(tonumber(a:sub(first, first + 1), 16), tonumber(b:sub(first, first + 1), 16))
    result = result .. ("%02x"):format(math.floor(value + 0.5))
  end
  return result
end

--- The colour `share` (0 to 1) of the way from `a` to `b`.
function colour.mix(a, b, share)
  return by_channel(a, b, function(x, y) return x + (y - x) * share end)
end

--- `paint` as it looks in `light`.
function colour.multiply(paint, light)
  return by_channel(paint, light, function(x, y) return x * y / 255 end)
end

--- `paint` with an opacity from 0 to 1.
function colour.faded(paint, opacity)
  return paint:sub(1, 7) .. ("%02x"):format(math.floor(opacity * 255 + 0.5))
end

return colour
