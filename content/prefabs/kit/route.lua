-- Works out where the hero can get to in a level, so that a dead end is an error at load.
local Route = {}
Route.__index = Route

local speed, take_off, gravity = 11, 19.6, 39.2
local highest_jump = 4.2 -- of the 4.9 that a perfect one rises
local sure_share = 0.75  -- of a perfect jump's length
local inset = 0.9        -- how far from an edge he takes off and lands

local function reach(rise)
  return sure_share * speed * (take_off + math.sqrt(take_off ^ 2 - 2 * gravity * rise)) / gravity
end

function Route.new(land)
  return setmetatable({ land = land, decks = {} }, Route)
end

--- Something to stand on, `width` wide around `x` at the height `y`. If it is solid, `foot` is where it begins.
function Route:deck(x, y, width, foot)
  local deck = { left = x - width / 2, right = x + width / 2, y = y, foot = foot }
  table.insert(self.decks, deck)
  return deck
end

--- A platform that goes between two positions. One that goes `once` lets nobody back.
function Route:ride(from, to, width, once)
  local first, last = self:deck(from[1], from[2], width), self:deck(to[1], to[2], width)
  first.rides_to, last.rides_to, last.barred = last, not once and first, once
end

function Route:height(surface, x)
  return surface.y or self.land:height_at(math.max(surface.left + 0.01, math.min(surface.right - 0.01, x)))
end

-- The ground, cut at every pit, step and solid thing, and then the decks.
function Route:surfaces()
  local cuts = {}
  for _, line in ipairs(self.land.walks) do
    for index = 2, #line do
      if line[index][1] == line[index - 1][1] then table.insert(cuts, { line[index][1], line[index][1] }) end
    end
  end
  for _, gap in ipairs(self.land.gaps) do
    if not gap.bridged then table.insert(cuts, { gap.left, gap.right }) end
  end
  for _, deck in ipairs(self.decks) do
    local ground = deck.foot and self.land:height_at((deck.left + deck.right) / 2)
    if ground and deck.foot < ground + 5 then table.insert(cuts, { deck.left, deck.right }) end
  end
  table.insert(cuts, { self.land.length + 40, math.huge })
  table.sort(cuts, function(a, b) return a[1] < b[1] end)

  local surfaces, left = {}, -40
  for _, cut in ipairs(cuts) do
    if cut[1] - left > 1.5 then table.insert(surfaces, { left = left, right = cut[1], foot = -math.huge }) end
    left = math.max(left, cut[2])
  end
  return table.move(self.decks, 1, #self.decks, #surfaces + 1, surfaces)
end

local function inside(surface, x)
  local margin = math.min(inset, (surface.right - surface.left) / 2)
  return math.max(surface.left + margin, math.min(surface.right - margin, x))
end

-- Whether he can jump from `a` to `b`, passing the edge of one of them at `x` to the right (`way` 1) or the left.
function Route:jumps(surfaces, a, b, x, way)
  local from, to = inside(a, x - way * 1.6), inside(b, x + way * 1.6)
  local start = self:height(a, from)
  local rise, gap = self:height(b, to) - start, math.max(b.left - a.right, a.left - b.right, 0)
  local lands_on_a = rise < 0 and a.left <= to and to <= a.right
  if rise > highest_jump or gap > reach(rise) or lands_on_a or b.barred or (a.barred and way < 0) then return false end
  for _, other in ipairs(surfaces) do
    local between = other.left < math.max(from, to) and math.min(from, to) < other.right
    if other ~= a and other ~= b and other.foot and between and other.foot < start + 5
      and self:height(other, to) > start + highest_jump then
      return false
    end
  end
  return true
end

function Route:neighbours(surfaces, a)
  local found = { a.rides_to or nil }
  for _, b in ipairs(surfaces) do
    local near = b ~= a and b.left - a.right < 20 and a.left - b.right < 20
    if near and (self:jumps(surfaces, a, b, math.max(a.left, math.min(a.right, b.left)), 1)
      or self:jumps(surfaces, a, b, a.right, 1) or self:jumps(surfaces, a, b, a.left, -1)
      or self:jumps(surfaces, a, b, math.max(a.left, math.min(a.right, b.right)), -1)) then
      table.insert(found, b)
    end
  end
  return found
end

local function reachable(start, neighbours)
  local seen, open = { [start] = true }, { start }
  for _, surface in ipairs(open) do
    for _, other in ipairs(neighbours[surface]) do
      if not seen[other] then table.insert(open, other) end
      seen[other] = true
    end
  end
  return seen
end

local function ground_at(surfaces, x)
  for _, surface in ipairs(surfaces) do
    if not surface.y and surface.left <= x and x <= surface.right then return surface end
  end
  error(("x = %s must be on open ground"):format(x), 0)
end

--- Fails unless `goal` can be reached from wherever the hero can get to from `start`. Both are an x on the ground.
function Route:check(start, goal)
  local surfaces, neighbours = self:surfaces(), {}
  for _, surface in ipairs(surfaces) do neighbours[surface] = self:neighbours(surfaces, surface) end
  local last, visited = ground_at(surfaces, goal), reachable(ground_at(surfaces, start), neighbours)

  local stuck
  for _, surface in ipairs(surfaces) do
    if visited[surface] and not reachable(surface, neighbours)[last] then
      stuck = stuck and stuck.right > surface.right and stuck or surface
    end
  end
  if stuck then
    error(("a dead end from x = %g to %g: the hero jumps %g up, and %g across on the level"):format(
      math.max(0, stuck.left), math.min(self.land.length, stuck.right), highest_jump, math.floor(reach(0))), 0)
  end
end

--- The x of the first thing between `from` and `to` that stops an enemy, who neither jumps nor drops far; or nil.
function Route:obstacle(from, to)
  local way, before = to > from and 0.5 or -0.5, self.land:height_at(from)
  for x = from, to, way do
    local y = self.land:height_at(x)
    if not y or y - before > 0.45 or before - y > 5.5 then return x end
    for _, deck in ipairs(self.decks) do
      if deck.foot and deck.left <= x and x <= deck.right and deck.foot < y + 5 then return x end
    end
    before = y
  end
end

return Route
