-- The builders of what stands on the land: decks, towers, houses, walls, bunkers, lifts, doors and gates.
local effects = require "prefabs.effects"
local order = require "prefabs.order"

local ink = "#1b1622"
local deck_depth = 0.88 -- of the deck pictures, below the line that is walked on
local storey = 5

local function once(length, tracks)
  return { "Animator", enabled = false, clip = { length = length, tracks = tracks } }
end

local function ledge(width, y)
  return { "EdgeCollider", points = { { -width / 2, y }, { width / 2, y } }, oneWay = true }
end

local function line(points, layer)
  return { name = "Outline", components = { { "Ribbon", points = points, width = 0.1, colour = ink, order = layer } } }
end

return function(theme, make)
  local build = {}
  local object, sprite, tiles, standing_box = make.object, make.sprite, make.tiles, make.standing_box
  local clear, hazy = make.clear, make.hazy

  local function walkable(options, name, collider, children)
    return object(options, { name = name, tag = "Plat", layer = "Ground", components = { collider },
      children = children })
  end

  local function deck(width, y)
    local half, layer = width / 2, order.structures + 10
    return {
      tiles("Deck", "world/building/" .. theme.deck, { -half, y - deck_depth }, { width, 0 }, layer),
      line({ { -half, y }, { -half, y - 0.8 } }, layer + 1),
      line({ { half, y }, { half, y - 0.8 } }, layer + 1),
    }
  end

  -- Legs and walls go on below their foot, so that they still meet ground that slopes away.
  local function footing(options)
    return type(options.at) == "number" and 4 or 0
  end

  local function leg(options, x, height)
    local below = footing(options)
    return tiles("Leg", "world/building/" .. theme.leg, { x - 1, -below }, { 0, height + below - 0.4 },
      order.structures, hazy)
  end

  local function masonry(options, width, height, paint)
    local half, below = width / 2, footing(options)
    return {
      tiles("Wall", "world/building/" .. (options.wall or theme.wall), { -half, -below },
        { width, height + below - 0.4 }, order.structures + 1, paint),
      { name = "Shade", components = { { "Shape", colour = ink .. "40", order = order.structures + 2, points = {
        { -half, height - 0.4 }, { half, height - 0.4 }, { half, -below }, { half - 0.6, -below },
        { half - 0.6, height - 1.4 }, { -half, height - 1.4 } } } } },
      line({ { -half, -below }, { -half, height - 0.4 } }, order.structures + 3),
      line({ { half, -below }, { half, height - 0.4 } }, order.structures + 3),
      deck(width + 0.5, height),
    }
  end

  --- A deck `height` (4) up and `width` (8) wide that can be jumped through from below. It stands on legs, unless
  --- it is `hanging` on chains.
  function build.platform(options)
    local width, height = options.width or 8, options.height or 4
    local children = { deck(width, height) }
    local bays = width < 5 and 0 or options.hanging and 1 or math.ceil(width / 10)
    for index = 0, bays do
      local x = bays == 0 and 0 or (index / bays - 0.5) * (width - 2.6)
      children[#children + 1] = options.hanging
        and tiles("Chain", "world/building/chain", { x - 0.2, height }, { 0, 48 }, order.structures, hazy)
        or leg(options, x, height)
    end
    return walkable(options, "Platform", ledge(width, height), children)
  end

  --- A roofed look-out whose floor is `height` (8) up and 6 wide.
  function build.tower(options)
    local height = options.height or 8
    return walkable(options, "Tower", ledge(6, height), {
      deck(6, height), leg(options, -1.8, height), leg(options, 1.8, height),
      sprite("Canopy", "world/building/canopy", { 0, height }, order.structures, hazy),
    })
  end

  --- A house `width` (14) by `height` (9) with a roof to stand on. Fighters pass in front of it unless it is `solid`.
  --- With `blank` the ground floor has no windows, which leaves room for doors. `wall` replaces the theme's.
  function build.building(options)
    local width, height = options.width or 14, options.height or 9
    local paint = options.solid and clear or hazy
    local half, below = width / 2, footing(options)
    local children = {
      masonry(options, width, height, paint),
      tiles("Plinth", "world/building/plinth", { -half, 0 }, { width, 0 }, order.structures + 2, paint),
      tiles("Drainpipe", "world/building/drainpipe", { 0.2 - half, -below }, { 0, height + below - 0.4 },
        order.structures + 3, paint),
      sprite("Rooftop", "world/building/" .. theme.rooftop, { half - 3, height }, order.structures, hazy),
    }
    local columns = math.floor(width / 4.4)
    for y = height - 4.2, options.blank and 6.5 or 0.3, -storey do
      for column = 1, columns do
        children[#children + 1] = sprite("Window", "world/building/" .. theme.window,
          { ((column - 0.5) / columns - 0.5) * (width - 0.6), y }, order.structures + 4, paint)
      end
    end
    return walkable(options, "Building", options.solid and standing_box(width, height) or ledge(width + 0.5, height),
      children)
  end

  --- A solid block, `width` (2.5) by `height` (4).
  function build.wall(options)
    local width, height = options.width or 2.5, options.height or 4
    return walkable(options, "Wall", standing_box(width, height), masonry(options, width, height, clear))
  end

  --- A pillbox, 10 wide, with a roof to stand on at 4. Fighters pass in front of it.
  function build.bunker(options)
    return walkable(options, "Bunker", ledge(9.1, 4),
      { sprite("Look", "world/building/bunker", nil, order.structures + 5) })
  end

  --- A deck `width` (6) wide on thrusters, for a mover to carry about. `at` is the middle of its top.
  --- `look` is drawn in their place.
  function build.lift(options)
    local width = options.width or 6
    local function thruster(side)
      local x = side * (width / 2 - 1.1)
      return {
        sprite("Thruster", "props/works/thruster", { x, -0.8 }, order.structures + 9),
        effects.glow { at = { x, -1.9 }, colour = "#5ae0ff", size = 0.7, order = order.structures + 12 },
      }
    end
    return walkable(options, "Lift", ledge(width, 0), options.look or { deck(width, 0), thruster(-1), thruster(1) })
  end

  --- A shuttered doorway, 4.5 by 6, for enemies to come out of. Switching its `Animator` on rolls the shutter up.
  function build.door(options)
    return object(options, {
      name = "Door",
      components = { once(0.6, { Shutter = { scaleY = { { 0, 1 }, { 0.6, 0.08 } } } }) },
      children = {
        sprite("Doorway", "props/works/doorway", nil, order.structures + 6),
        sprite("Shutter", "props/works/shutter", { 0, 5.52 }, order.structures + 7),
      },
    })
  end

  --- A bar across the way, `height` (10) high. Switching its `Animator` on sinks it into the ground.
  function build.gate(options)
    local height = options.height or 10
    return object(options, {
      name = "Gate", layer = "Ground",
      components = { once(1.2, { Bar = { y = { { 0, 0 }, { 1.2, -height - 0.1 } } } }) },
      children = { {
        name = "Bar", tag = "Eny", components = { standing_box(1.7, height) },
        children = {
          tiles("Stripes", "props/works/gate", { -0.88, 0 }, { 0, height - 1 }, order.structures + 8),
          sprite("Head", "props/works/gate_head", { 0, height - 1.36 }, order.structures + 9),
        },
      } },
    })
  end

  return build
end
