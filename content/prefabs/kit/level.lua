-- A level while it is being built: what every helper is handed, and builds with.
local merge = require("prefabs.enemies.parts").merge
local order = require "prefabs.order"
local paints = require "prefabs.themes.paints"
local piece = require "prefabs.kit.piece"
local route = require "prefabs.kit.route"
local structures = require "prefabs.kit.structures"

local elbow_room = 7

local Level = {}
Level.__index = Level

--- How far ahead of and behind the hero the widest screen shows.
Level.sight = { ahead = 42, behind = 28 }

--- Besides its methods a level has:
---   theme, land, driven
---   build      the builders of prefabs.kit.structures
---   route      what can be stood on and what is in the way: see route.lua
---   scene      where the pieces being built will appear: `hidden` if something shows them later, and then `hero`,
---              his x at that time, or `arena`, the `left` and `right` of the fight that they join
---   made       the objects of each piece that has been built
---   foes       for each enemy's piece: its `object`, the `post` where it can be fought, and its `arena`
---   start      the hero's x at the start
---   spare      an object for the fields that a script must have and the mission has no use for
function Level.new(theme, land, start, driven)
  return setmetatable({
    theme = theme, land = land, start = start, driven = driven,
    build = structures(theme, land), route = route.new(land),
    scene = {}, made = {}, foes = {}, tops = {}, doors = {}, fixtures = {}, bare = {}, checks = {}, building = {},
    spare = { name = "Spare", active = false, components = {
      { "Animator", clip = { length = 1, tracks = {} } },
      { "Sprite", picture = "effects/particles/dot", colour = "#00000000" },
    } },
  }, Level)
end

--- Stops the load with a message that says which pieces were being built.
function Level:fail(message, ...)
  local where = #self.building > 0 and table.concat(self.building, " > ") .. ": " or ""
  error(where .. message:format(...), 0)
end

function Level:expect(condition, message, ...)
  return condition or self:fail(message, ...)
end

--- Runs `check` when all pieces have been built.
function Level:finally(check)
  table.insert(self.checks, { check, { table.unpack(self.building) } })
end

function Level:run_checks()
  for _, check in ipairs(self.checks) do
    self.building = check[2]
    check[1]()
  end
  self.building = {}
end

--- Builds a piece, a function of the level, a finished object or a list of those. `overrides` replace options.
function Level:put(item, overrides)
  if type(item) == "function" then return item(self) end
  if piece.is(item) then
    local options = merge(item.options, overrides)
    table.insert(self.building, item.helper .. (type(options.at) == "number" and " at " .. options.at or ""))
    self.made[item] = item.make(self, options, item)
    table.remove(self.building)
    return self.made[item]
  end
  if not item or item.name or item.components or item.children then return item end
  local objects = {}
  for index, entry in ipairs(item) do objects[index] = self:put(entry, overrides) end
  return objects
end

--- A hidden object that holds `items` and outlives them, for a script to show. `scene` is described above.
function Level:group(items, scene, overrides)
  local outer = self.scene
  self.scene = merge({ hidden = true, queue = { left = 0, right = 0 } }, scene)
  local group = { name = "Group", active = false, children = { self:put(items, overrides) } }
  self.scene = outer
  return group
end

--- The same for what appears later in the fight that is being built.
function Level:later(items, overrides)
  return self:group(items, { hero = self.scene.hero, arena = self.scene.arena }, overrides)
end

--- Makes an object part of the level from the start, whatever group is being built.
function Level:fix(object)
  table.insert(self.fixtures, object)
  return object
end

--- Keeps scenery away from `width` units around `x`.
function Level:keep_bare(x, width)
  table.insert(self.bare, { x - width / 2, x + width / 2 })
end

--- A piece of the theme's scenery, by its name, for a script to work on.
function Level:scenery(name, position)
  local sheet = self.theme.name .. "/scenery"
  for _, row in ipairs(self.theme.scenery) do
    if row[1] == name then sheet = row.sheet or sheet end
  end
  local picture = { ("world/%s/%s"):format(sheet, name),
    recolour = paints.recolour(self.theme.hour, { shadow = 0.12, haze = 0.06 }) }
  return { name = "Piece", position = position,
    components = { { "Sprite", picture = picture, order = order.scenery + 2 } } }
end

--- The height of the ground at `x`; over a pit, that of its near lip.
function Level:floor(x)
  for _, gap in ipairs(self.land.gaps) do
    if gap.left < x and x < gap.right then return gap.height end
  end
  return self.land:height_at(x) or self:fail("x = %s is outside the level, which is %s long", x, self.land.length)
end

--- The position that the options `at`, `up` and `on` give. `up` is used where the options have none.
function Level:spot(options, up)
  up = options.up or up
  if options.on then
    local top = self:expect(self.tops[options.on], "`on` must be a structure that is listed earlier")
    local x = options.at or top.x
    self:expect(math.abs(x - top.x) <= top.width / 2, "x = %s is not on its %s", x, options.on.helper)
    return { x, top.y + (options.up or 0) }
  end
  local at = self:expect(options.at, "it needs `at`")
  if type(at) == "table" then return at end
  self:expect(up or self.land:height_at(at), "there is no ground at x = %s", at)
  return { at, self:floor(at) + (up or 0) }
end

--- An area that the hero cannot jump over, `width` (2) wide from `x` on, with a script on it.
function Level:area(x, script, width)
  width = width or 2
  return { name = "Trigger", layer = "Cue", position = { x + width / 2, self:floor(x) }, components = {
    { "BoxCollider", trigger = true, size = { width, 240 } }, script,
  } }
end

--- Wraps the objects of an entrance at the position `at`. In an arena that is `roamed` the hero may be anywhere, and
--- what would turn up on top of him then does so further along.
function Level:clear_of_hero(at, objects)
  local arena = self.scene.arena
  if not (arena and arena.roamed) then return objects end
  local outwards = at[1] < (arena.left + arena.right) / 2 and -1 or 1
  for _, step in ipairs { 2, -2, 2.5, -2.5, 3, -3 } do
    local x = at[1] + step * outwards * elbow_room
    local y = arena.left + 2 < x and x < arena.right - 2 and self.land:height_at(x)
    if y and not self.route:obstacle(x - 1.5, x + 1.5) then
      return { name = "Spot", position = at,
        components = { { "GiveRoom", room = elbow_room, aside = { x - at[1], y - at[2] } } },
        children = { { name = "Origin", position = { -at[1], -at[2] }, children = { objects } } } }
    end
  end
  return objects
end

--- Builds what `make()` returns so that it starts when the hero reaches `options.when`, or else `usual`. In a group it
--- starts when the group is shown, unless it has a `when`.
function Level:cued(options, usual, make)
  if self.scene.hidden and not options.when then return make() end
  local x = options.when or usual
  self:expect(x > self.start + 1, "it would start at x = %s, which the hero is past already; give it `when`", x)
  local group = self:group(make, { hero = x, arena = self.scene.arena })
  return { group, self:area(x, { "Rocketon", Rocket = ref(group) }) }
end

return Level
