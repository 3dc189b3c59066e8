-- What the arenas' pages build with: the missions' kit, and dressing of their own.
local arena = require "prefabs.match.arena"
local backdrop = require "prefabs.kit.backdrop"
local ground = require "prefabs.kit.ground"
local order = require "prefabs.order"
local paints = require "prefabs.themes.paints"
local scenery = require "prefabs.kit.scenery"
local structures = require "prefabs.kit.structures"
local terrain = require "prefabs.kit.terrain"

-- The widest that the match's camera gets, against a mission's.
local zoom = 1.4

--- The builders of prefabs.kit.structures for that ground, with `land` and these besides.
return function(theme, pieces)
  local land = ground.lay(pieces)
  local site = structures(theme, land)
  local recolour = paints.recolour(theme.hour, { shadow = 0.08, haze = 0.2 })
  site.land = land

  --- The same builders, with some of the theme's materials changed.
  function site.made_of(materials) return structures(setmetatable(materials, { __index = theme }), land) end

  --- The backdrop, the ground and its scenery. The options are those of kit/scenery.lua.
  function site.landscape(options)
    return { backdrop(theme, land, options.seed, zoom), terrain(theme, land), scenery(theme, land, options) }
  end

  --- A picture of arenas/landmarks.svg, or any other by its whole name, behind the fighters. Options: scale, rotation,
  --- components, children, and `order` among the structures.
  function site.dressing(picture, at, options)
    options = options or {}
    local whole_name = picture:find("/") and picture or "arenas/landmarks/" .. picture
    return {
      name = picture:match("[^/]+$"), position = at, scale = options.scale, rotation = options.rotation,
      children = options.children,
      components = {
        { "Sprite", picture = { whole_name, recolour = recolour }, order = order.structures + (options.order or -1) },
        options.components or false,
      },
    }
  end

  --- A string of "bunting" or "lights" between two points, from left to right.
  function site.garland(picture, from, to)
    local across, up = to[1] - from[1], to[2] - from[2]
    return site.dressing(picture, from, {
      scale = math.sqrt(across ^ 2 + up ^ 2) / 16, rotation = math.deg(math.atan(up, across)), order = 5,
    })
  end

  --- A picture repeated from `corner` up and to the right. `fields` are further ones of its TiledSprite.
  function site.tiles(picture, corner, size, fields)
    local tiles = {
      "TiledSprite", picture = { picture, recolour = recolour }, size = size, order = order.structures + 5,
    }
    for key, value in pairs(fields or {}) do tiles[key] = value end
    return { name = picture:match("[^/]+$"), position = corner, components = { tiles } }
  end

  --- The finished arena, in the form of match/arena.lua. It is as wide as its ground, and unseen walls close its ends.
  function site.arena(plan)
    local function wall(x) return { "BoxCollider", size = { 4, 120 }, offset = { x, 40 }, friction = 0 } end
    plan.left, plan.right, plan.bottom = 0, land.length, land.lowest - 8.5
    table.insert(plan.children, { name = "Ends", layer = "Ground", components = { wall(-2), wall(land.length + 2) } })
    return arena(plan)
  end

  return site
end
