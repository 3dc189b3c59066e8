-- Structures, pick-ups and signs as pieces. Those that can be stood on or are in the way tell the route so.
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"
local pickups = require "prefabs.pickups"
local piece = require "prefabs.kit.piece"
local widgets = require "prefabs.widgets"

local furniture = {}

--- Tells the route about a structure's colliders, and returns the highest top among them.
local function survey(level, object)
  local x, y = table.unpack(object.position)
  local top = { x = x, y = y, width = 0 }
  for _, collider in ipairs(object.components[1]) do
    local ledge = collider.points
    local width = ledge and 2 * ledge[2][1] or collider.size[1]
    local middle, height = x + (ledge and 0 or collider.offset[1]), ledge and ledge[2][2] or collider.size[2]
    level.route:deck(middle, y + height, width, not ledge and y or nil)
    if y + height > top.y then top = { x = middle, y = y + height, width = width } end
  end
  return top
end

local structures = {
  platform = "width height hanging", tower = "height", building = "width height solid blank wall",
  wall = "width height", bunker = "", cover = "kind", crates = "stack",
}

for name, known in pairs(structures) do
  furniture[name] = piece.helper(name, "at up on name " .. known, function(level, o, item)
    local grounded = type(o.at) == "number" and not o.up and not o.on and level.land:height_at(o.at)
    local at = grounded and o.at or level:spot(o, name == "platform" and 0 or nil)
    local over_pit = name == "platform" and not o.on and not level.land:height_at(level.land:place(at)[1])
    local object = level.build[name](parts.merge(o, { at = at, hanging = o.hanging or over_pit }))
    level.tops[item] = survey(level, object)
    level:expect(not (level.driven and parts.find(object, "BoxCollider")), "a car cannot get past it")
    level:keep_bare(object.position[1], name == "crates" and 7 or level.tops[item].width + 1)
    level:fix(object)
    return false
  end)
end

furniture.gun = piece.helper("gun", "at up on", function(level, o)
  return pickups.gun(level:expect(o[1], 'it needs the name of a gun, such as "Scar"'), level:spot(o))
end)

furniture.gun_crate = piece.helper("gun_crate", "at up on", function(level, o)
  level.crates = level.crates or {}
  table.insert(level.crates, pickups.crate(o[1], level:spot(o)))
  return level.crates[#level.crates]
end)

furniture.grenades = piece.helper("grenades", "at up on", function(level, o)
  return pickups.grenades(level:spot(o))
end)

furniture.sign = piece.helper("sign", "at up on kind", function(level, o)
  return level.build.sign { at = level:spot(o), kind = o.kind }
end)

local function key_cap(word)
  return widgets.image {
    name = "Key", picture = "props/mission/key_cap", border = 10, size = { math.max(36, 20 + 12 * #word), 38 },
    widgets.label { text = word, font = 20, colour = "ink", outline = false, margin = { 4, 2 }, at = { 0, 2 } },
  }
end

--- The control on the screen, and beside it what works it at a desk.
local function hint(o)
  local row = { anchor = "bottom", at = { 0, 14 }, spacing = 8 }
  for _, picture in ipairs(o.touch or {}) do table.insert(row, widgets.icon { icon = picture, size = 46 }) end
  if o.touch and o.keys then table.insert(row, widgets.label { text = "/", size = { 22, 40 }, colour = "faint" }) end
  for _, key in ipairs(o.keys or {}) do
    table.insert(row, key:find "/" and widgets.icon { icon = key, size = 44 } or key_cap(key))
  end
  return widgets.row(row)
end

furniture.notice = piece.helper("notice", "at up on text touch keys", function(level, o)
  local at, hinted = level:spot(o), o.touch or o.keys
  local height, clearance = hinted and 150 or 104, 7
  local function leg(x)
    return { name = "Leg", position = { x - 1, -1 }, components = { { "TiledSprite", order = order.structures + 18,
      picture = "world/building/" .. level.theme.leg, size = { 0, clearance + 2 }, colour = "#b0a8b8" } } }
  end
  level:keep_bare(at[1], 13)
  return { name = "Notice", position = at, children = { leg(-4), leg(4), widgets.canvas {
    world = true, order = order.structures + 20, position = { 0, clearance + height / 50 },
    widgets.card {
      size = { 330, height },
      widgets.label { text = o.text, font = 25, min_font = 17, wrap = true, size = { 300, 76 }, anchor = "top",
        at = { 0, -12 } },
      hinted and hint(o) or false,
    },
  } } }
end)

return furniture
