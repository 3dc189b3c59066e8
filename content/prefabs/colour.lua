-- Sums on "#rrggbb" colours.
local colour = {}

-- A menu mixes the same few paints thousands of times, so each is read once.
local channels = setmetatable({}, { __index = function(known, paint)
  local red, green, blue = paint:match("^#(%x%x)(%x%x)(%x%x)")
  if not red then error(("'%s' is not a colour"):format(paint), 4) end
  local read = { tonumber(red, 16), tonumber(green, 16), tonumber(blue, 16) }
  known[paint] = read
  return read
end })

local floor = math.floor

local function by_channel(a, b, combine, by)
  local x, y = channels[a], channels[b]
  return ("#%02x%02x%02x"):format(floor(combine(x[1], y[1], by) + 0.5), floor(combine(x[2], y[2], by) + 0.5),
    floor(combine(x[3], y[3], by) + 0.5))
end

local function towards(x, y, share) return x + (y - x) * share end
local function lit(x, y) return x * y / 255 end

--- The colour `share` (0 to 1) of the way from `a` to `b`.
function colour.mix(a, b, share)
  return by_channel(a, b, towards, share)
end

--- `paint` as it looks in `light`.
function colour.multiply(paint, light)
  return by_channel(paint, light, lit)
end

local function seen_channel(paint, light, shadow, shade, haze, fade)
  local lit = floor(paint * light / 255 + 0.5)
  local shaded = floor(lit + (shadow - lit) * shade + 0.5)
  return floor(shaded + (haze - shaded) * fade + 0.5)
end

--- `paint` in `light`, then `shade` of the way to `shadow` and `fade` of the way to `haze`: a multiply and two mixes,
--- rounded as they round, without making the colours in between.
function colour.seen(paint, light, shadow, shade, haze, fade)
  local p, l, s, h = channels[paint], channels[light], channels[shadow], channels[haze]
  return ("#%02x%02x%02x"):format(seen_channel(p[1], l[1], s[1], shade, h[1], fade),
    seen_channel(p[2], l[2], s[2], shade, h[2], fade), seen_channel(p[3], l[3], s[3], shade, h[3], fade))
end

--- `paint` with an opacity from 0 to 1.
function colour.faded(paint, opacity)
  return paint:sub(1, 7) .. ("%02x"):format(math.floor(opacity * 255 + 0.5))
end

return colour
