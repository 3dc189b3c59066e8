-- Pieces for the missions in the Legion's works: its railway, its machines, its chimneys and its force fields.
local effects = require "prefabs.effects"
local order = require "prefabs.order"
local paints = require "prefabs.themes.paints"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"
local triggers = require "prefabs.kit.triggers"
local words = require "text.works"

local works = {}

local near, behind, shaded = { shadow = 0, haze = 0 }, { shadow = 0.08, haze = 0.08 }, { shadow = 0.45, haze = 0 }

local function picture(level, name, air)
  return { "world/" .. name, recolour = paints.recolour(level.theme.hour, air or behind) }
end

local function sprite(level, name, layer, air)
  return { "Sprite", picture = picture(level, name, air), order = layer }
end

works.rails = piece.helper("rails", "from to", function(level, o)
  return { name = "Rails", position = level:spot { at = o.from }, components = { { "TiledSprite",
    picture = picture(level, "factory/railway/rails", near), size = { o.to - o.from, 0 }, order = order.ground + 8 } } }
end)

-- Length and the height of the top. The shunter is stood on at its bonnet.
local wagons = {
  flat_wagon = { 10, 2.24 }, ore_wagon = { 10, 4.2 }, tank_wagon = { 12, 6 }, box_wagon = { 14, 8 },
  shunter = { 14, 6.1 },
}

-- A wagon has a top to jump up through, and fighters pass in front of it unless it is `solid`.
for name, size in pairs(wagons) do
  local length, height = table.unpack(size)
  works[name] = piece.helper(name, "at solid", function(level, o, item)
    local x, y = table.unpack(level:spot(o))
    local collider = o.solid and { "BoxCollider", size = size, offset = { 0, height / 2 } }
      or { "EdgeCollider", points = { { -length / 2, height }, { length / 2, height } }, oneWay = true }
    level.tops[item] = { x = x, y = y + height, width = length }
    level.route:deck(x, y + height, length, o.solid and y or nil)
    level:keep_bare(x, length)
    level:fix { name = "Wagon", tag = "Plat", layer = "Ground", position = { x, y }, components = {
      collider, sprite(level, "factory/railway/" .. name, order.structures + 1, o.solid and near),
    } }
    return false
  end)
end

--- Half-built robots that travel along a rail under the roof, through the whole level.
works.assembly_line = piece.helper("assembly_line", "up", function(level, o)
  return { name = "AssemblyLine", position = { -50, o.up }, components = { { "TiledSprite",
    picture = picture(level, "factory/landmarks/hanger", near), size = { level.land.length + 100, 0 },
    scroll = { -2, 0 }, order = order.scenery - 3 } } }
end)

--- A smoking chimney, 8 wide, to hang platforms on.
works.stack = piece.helper("stack", "at height", function(level, o)
  local layer = order.structures - 2
  level:keep_bare(o.at, 9)
  return { name = "Stack", position = level:spot(o, 0), children = {
    { name = "Shaft", position = { -4, -8 }, components = { { "TiledSprite",
      picture = picture(level, "factory/landmarks/stack"), size = { 0, o.height + 8 }, order = layer } } },
    { name = "Crown", position = { 0, o.height - 0.1 },
      components = { sprite(level, "factory/landmarks/stack_crown", layer + 1) } },
    effects.smoke { at = { 0, o.height + 5 }, size = 3, colour = "#2a2430" },
  } }
end)

--- Turns the face of a step in the ground into the side of a house, whose roof is `height` above its foot.
works.facade = piece.helper("facade", "from to height", function(level, o)
  local width, height, layer, windows = o.to - o.from, o.height - 1.2, order.ground + 8, {}
  for y = height - 4, 0, -5 do
    for x = 3.5, width - 2, 6 do
      table.insert(windows, { name = "Window", position = { x, y },
        components = { sprite(level, "building/" .. level.theme.window, layer + 1) } })
    end
  end
  return { name = "Facade", position = { o.from, level:floor(o.from + 1) - o.height }, children = windows,
    components = { { "TiledSprite", picture = picture(level, "building/brick_wall", shaded), size = { width, height },
      order = layer } } }
end)

local field_rising = parts.playing(0.3, false, { scaleY = { { 0, 0.1 }, { 0.3, 1, "out" } } })

local function field_wall(side)
  return { name = "Wall", tag = "Eny", layer = "Prop", position = { side * 10, 6 }, scale = { -side * 1.6, 1.6 },
    components = {
      { "Sprite", picture = "enemies/shots/shield", order = order.shots }, { "BoxCollider", size = { 1, 7.6 } },
    } }
end

--- Brings on the enemy that is listed in it. Until that falls, nothing gets through to the parked boss `over`.
works.shield_up = piece.helper("shield_up", "over", function(level, o)
  local boss, escort = level.foes[o.over], level:put(o[1])
  local field = {
    name = "ForceField", position = boss.post,
    children = { field_wall(-1), field_wall(1), effects.glow { at = { 0, 5 }, colour = "#c65cff", size = 7 } },
  }
  local raise, lower = {}, { { hide = ref(field) } }
  for _, name in ipairs { "HitBox", "Shield" } do
    local part = parts.find(boss.object, name)
    if part then
      table.insert(raise, { hide = ref(part) })
      table.insert(lower, { show = ref(part) })
    end
  end
  field.components = {
    field_rising, parts.sound "arena/shield", parts.when_shown(raise),
    { "WhenEmpty", slider = ref(level.foes[o[1]].object, "Bar"), calls = lower },
    -- One blow can take a boss past its phases, and a wreck must not be woken again.
    { "WhenEmpty", slider = ref(boss.object, "Bar"), calls = { { hide = ref(field) } } },
  }
  return { escort, field, level:put(triggers.announce { heading = words.shield_up, caption = words.take_the_escort }) }
end)

return works
