-- The ground of a level, laid from left to right out of pieces. It starts at x = 0, y = 0.
local ground = {}

-- Level ground goes on this far past both ends, so that the widest view never shows an edge.
local apron = 50

function ground.flat(length)
  return { length = length }
end

--- A straight ramp. A negative `rise` goes down.
function ground.slope(length, rise)
  return { length = length, profile = function(share) return rise * share end, segments = 1 }
end

local function curve(length, profile)
  return { length = length, profile = profile, segments = math.max(6, math.ceil(length / 2)) }
end

--- A ramp that is rounded at both ends, for cars.
function ground.climb(length, rise)
  return curve(length, function(share) return rise * (1 - math.cos(share * math.pi)) / 2 end)
end

--- Up and down again. A negative `height` makes a hollow.
function ground.hill(length, height)
  return curve(length, function(share) return height * (1 - math.cos(share * 2 * math.pi)) / 2 end)
end

function ground.step_up(height)
  return { step = height }
end

function ground.step_down(height)
  return { step = -height }
end

--- A gap with no floor. `liquid` shows "water", "acid" or "melt" in it, or the theme's own if it is `true`.
function ground.pit(length, liquid)
  return { length = length, gap = true, liquid = liquid }
end

--- A pit with no far wall and no bottom to be seen: the backdrop shows through it.
function ground.gorge(length)
  return { length = length, gap = true, open = true }
end

--- A gap with a deck across it, over the theme's liquid.
function ground.bridge(length)
  return { length = length, gap = true, bridged = true, liquid = true }
end

local Land = {}
Land.__index = Land

local function height_on(line, x)
  for index = #line, 2, -1 do
    local a, b = line[index - 1], line[index]
    if a[1] <= x and x <= b[1] and a[1] < b[1] then
      return a[2] + (b[2] - a[2]) * (x - a[1]) / (b[1] - a[1])
    end
  end
end

--- The height of what can be walked on at `x`, or nil over a pit. At a step it is the height to the right.
function Land:height_at(x)
  for _, line in ipairs(self.walks) do
    local height = height_on(line, x)
    if height then return height end
  end
end

--- The lowest and highest earth from `left` to `right`, or nil if a pit or a bridge is in between.
function Land:heights_between(left, right)
  for _, bank in ipairs(self.banks) do
    if bank[1][1] <= left and right <= bank[#bank][1] then
      local a, b = height_on(bank, left), height_on(bank, right)
      local low, high = math.min(a, b), math.max(a, b)
      for _, point in ipairs(bank) do
        if left < point[1] and point[1] < right then
          low, high = math.min(low, point[2]), math.max(high, point[2])
        end
      end
      return low, high
    end
  end
end

--- `at` as a position: a number is that x on the ground, and `{ x, y }` stays as it is.
function Land:place(at)
  if type(at) == "table" then return at end
  return { at, self:height_at(at) or error("there is no ground at x = " .. at, 2) }
end

-- Adds a point, stretching the last segment instead where both are level: a collider then has no needless joints.
local function extend(line, x, y)
  local before, last = line[#line - 1], line[#line]
  local level = before and before[2] == y and last[2] == y
  line[level and #line or #line + 1] = { x, y }
end

--- Lays the pieces. Besides the queries above, the land has:
---   length, lowest, highest
---   banks   the outlines of the earth between gaps, each a list of points
---   walks   the same, but unbroken across bridges
---   gaps    { left, right, height, bridged, liquid, open } for each pit and bridge
function ground.lay(pieces)
  local land = setmetatable({ banks = {}, walks = {}, gaps = {}, lowest = 0, highest = 0 }, Land)
  local x, y = -apron, 0

  local function begin(lines)
    lines[#lines + 1] = { { x, y } }
  end
  local function reach(to_x, to_y)
    x, y = to_x, to_y
    extend(land.banks[#land.banks], x, y)
    extend(land.walks[#land.walks], x, y)
    land.lowest, land.highest = math.min(land.lowest, y), math.max(land.highest, y)
  end

  begin(land.banks)
  begin(land.walks)
  reach(0, 0)
  for index, piece in ipairs(pieces) do
    local left, base = x, y
    if piece.gap then
      assert(#land.banks[#land.banks] > 1, "two gaps need ground between them")
      x = x + piece.length
      table.insert(land.gaps, { left = left, right = x, height = y, bridged = piece.bridged, liquid = piece.liquid,
        open = piece.open })
      begin(land.banks)
      if piece.bridged then extend(land.walks[#land.walks], x, y) else begin(land.walks) end
    elseif piece.step then
      local following = pieces[index + 1]
      assert(not (following and following.gap), "a step goes after a gap, not before it")
      if #land.banks[#land.banks] == 1 and #land.walks[#land.walks] == 1 then
        -- The far side of a pit simply starts at the new height.
        y = y + piece.step
        land.banks[#land.banks], land.walks[#land.walks] = { { x, y } }, { { x, y } }
      else
        reach(x, y + piece.step)
      end
    else
      local segments = piece.segments or 1
      for segment = 1, segments do
        local share = segment / segments
        reach(left + piece.length * share, base + (piece.profile and piece.profile(share) or 0))
      end
    end
  end
  land.length = x
  reach(x + apron, y)
  return land
end

return ground
