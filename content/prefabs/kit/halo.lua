-- The sky's bands with the glow of the sun or the moon worked into their colours: plain colour from corner to corner,
-- so that the glow fills no pixel of its own and no picture is sampled under it. It looks as the glow picture did,
-- laid over the bands, to within three steps in 255.
local colour = require "prefabs.colour"

local halo = {}

-- The glow picture's opacity, from its middle out to its rim: the stops of its gradient.
local stops = { { 0, 1 }, { 0.3, 0.55 }, { 0.65, 0.15 }, { 1, 0 } }
-- Rings at every stop and one more where the colour turns most, and sides enough that the colour along a side is that
-- at its ends to a step or so. Each piece is work for the game's own thread in every frame: twice as many would bring
-- the look from three steps in 255 of the picture's to two. The sides are a multiple of 8, so that the square's
-- corners lie on the lines between them.
local rings = { 0, 0.3, 0.475, 0.65, 1 }
local sides = 16

local function opacity_at(share)
  for i = 2, #stops do
    local low, high = stops[i - 1], stops[i]
    if share <= high[1] then return low[2] + (high[2] - low[2]) * (share - low[1]) / (high[1] - low[1]) end
  end
  return 0
end

-- The sky's colour at height `y`.
-- bands: { name, top, bottom, top colour, bottom colour }, from the top down, with no gaps.
local function sky_at(bands, y)
  for _, band in ipairs(bands) do
    if y >= band[3] or band == bands[#bands] then
      return colour.mix(band[4], band[5], math.min(math.max((band[2] - y) / (band[2] - band[3]), 0), 1))
    end
  end
end

-- Splits a convex polygon along the level line at `y` into the parts above and below it. A crossing point is worked
-- out from the edge's ends in one order, so that two polygons that share the edge share the point.
local function split(points, y)
  local above, below = {}, {}
  for i, a in ipairs(points) do
    local b = points[i % #points + 1]
    if a[2] >= y then above[#above + 1] = a end
    if a[2] <= y then below[#below + 1] = a end
    if (a[2] - y) * (b[2] - y) < 0 then
      local p, q = a, b
      if p[1] > q[1] or (p[1] == q[1] and p[2] > q[2]) then p, q = q, p end
      local t = (y - p[2]) / (q[2] - p[2])
      local crossing = { p[1] + (q[1] - p[1]) * t, y }
      above[#above + 1], below[#below + 1] = crossing, crossing
    end
  end
  return above, below
end

local function shape(name, points, colour_at, layer)
  local colours = {}
  for i, point in ipairs(points) do colours[i] = colour_at(point) end
  return { name = name,
    components = { { "Shape", points = points, colours = colours, order = layer, seamless = true } } }
end

--- The bands across `reach` either side, with a glow of `paint` (which carries its opacity) `radius` across
--- around `at`, as one set of plain shapes that cover each point once.
function halo.bands(bands, reach, at, radius, paint, layer)
  local glow, strength = paint:sub(1, 7), tonumber(paint:sub(8, 9), 16) / 255
  local cx, cy = at[1], at[2]
  local left, right, low, high = cx - radius, cx + radius, cy - radius, cy + radius
  local shapes = {}
  local function plain(point) return sky_at(bands, point[2]) end
  local function lit(point)
    local share = math.sqrt((point[1] - cx) ^ 2 + (point[2] - cy) ^ 2) / radius
    return colour.mix(plain(point), glow, strength * opacity_at(share))
  end

  -- Each band, less the square that the glow stands in.
  for _, band in ipairs(bands) do
    local name, top, bottom = band[1], band[2], band[3]
    local function box(x0, x1, y0, y1)
      if x1 > x0 and y1 > y0 then
        shapes[#shapes + 1] = shape(name, { { x0, y1 }, { x1, y1 }, { x1, y0 }, { x0, y0 } }, plain, layer)
      end
    end
    box(-reach, left, bottom, top)
    box(right, reach, bottom, top)
    box(left, right, math.max(bottom, high), top)
    box(left, right, bottom, math.min(top, low))
  end

  -- The square: rings out to the rim, and from the rim out to the square's edge.
  local function around(share, angle)
    return { cx + radius * share * math.cos(angle), cy + radius * share * math.sin(angle) }
  end
  local function edge(angle)
    local c, s = math.cos(angle), math.sin(angle)
    if math.abs(c) >= math.abs(s) - 1e-9 then
      local y = math.abs(math.abs(s) - math.abs(c)) < 1e-9 and (s > 0 and radius or -radius) or radius * s / math.abs(c)
      return { c > 0 and right or left, cy + y }
    end
    return { cx + radius * c / math.abs(s), s > 0 and high or low }
  end
  local pieces = {}
  for side = 0, sides - 1 do
    local from, to = 2 * math.pi * side / sides, 2 * math.pi * (side + 1) / sides
    pieces[#pieces + 1] = { around(rings[2], from), around(rings[2], to), { cx, cy } }
    for ring = 2, #rings - 1 do
      pieces[#pieces + 1] = { around(rings[ring], from), around(rings[ring + 1], from), around(rings[ring + 1], to),
        around(rings[ring], to) }
    end
    pieces[#pieces + 1] = { around(1, from), edge(from), edge(to), around(1, to) }
  end
  -- Cut along every seam between bands, so that each piece's colour runs straight across it.
  for _, band in ipairs(bands) do
    local seam = band[3]
    if seam > low and seam < high and band ~= bands[#bands] then
      local cut = {}
      for _, piece in ipairs(pieces) do
        local above, below = split(piece, seam)
        if #above >= 3 then cut[#cut + 1] = above end
        if #below >= 3 then cut[#cut + 1] = below end
      end
      pieces = cut
    end
  end
  for _, piece in ipairs(pieces) do
    -- A piece at the middle of a square's side has a corner on the rim and on the edge at once.
    local corners = {}
    for i, point in ipairs(piece) do
      local last = corners[#corners] or piece[#piece]
      if i == 1 or math.abs(point[1] - last[1]) + math.abs(point[2] - last[2]) > 1e-9 then
        corners[#corners + 1] = point
      end
    end
    local first, last = corners[1], corners[#corners]
    if math.abs(first[1] - last[1]) + math.abs(first[2] - last[2]) <= 1e-9 then corners[#corners] = nil end
    if #corners >= 3 then shapes[#shapes + 1] = shape("Halo", corners, lit, layer) end
  end
  return shapes
end

return halo
