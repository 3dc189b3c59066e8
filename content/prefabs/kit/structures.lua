-- Things built on the land in a theme's materials: `structures(theme, land).tower { at = 40 }`.
--
-- `at` is the middle of a thing's foot: an x on the ground, or `{ x, y }`. Each builder returns one object, and passes
-- on `name`, `tag`, `layer`, `active`, `components` and `children`, which is how a mission gives it behaviour.
local effects = require "prefabs.effects"
local order = require "prefabs.order"
local paints = require "prefabs.themes.paints"

local ink = "#1b1622"
local deck_depth = 0.88 -- of the deck pictures, below the line that is walked on
local storey = 5

-- Solid things whose whole look is one picture, with their width and height.
local covers = {
  sandbags = { 4.4, 2 }, barrier = { 2.8, 2.24 }, drum = { 1.8, 2.4 }, crate = { 2.48, 2.48 },
  steel_crate = { 2.48, 2.48 },
}

-- Things to be shot, with what is left of each and how it goes.
local breakables = {
  barrel = { 1.8, 2.4, remains = "burst_barrel", effect = effects.blast, sound = "blasts/barrel" },
  dynamite_box = { 2.4, 2, remains = "broken_crate", effect = effects.blast },
  dynamite = { 1.1, 1.4, effect = effects.blast },
  crate = { 2.48, 2.48, remains = "broken_crate", effect = effects.splinters, sound = "world/crate" },
  fuse_box = { 1.9, 2.8, effect = effects.plasma },
}

local function once(length, tracks)
  return { "Animator", enabled = false, clip = { length = length, tracks = tracks } }
end

local function standing_box(width, height, trigger)
  return { "BoxCollider", size = { width, height }, offset = { 0, height / 2 }, trigger = trigger }
end

local function ledge(width, y)
  return { "EdgeCollider", points = { { -width / 2, y }, { width / 2, y } }, oneWay = true }
end

local function line(points, layer)
  return { name = "Outline", components = { { "Ribbon", points = points, width = 0.1, colour = ink, order = layer } } }
end

return function(theme, land)
  local build = {}
  -- What can be walked past is hazier than what is in the way, and fighters stand out against it.
  local clear = paints.recolour(theme.hour, { shadow = 0, haze = 0 })
  local hazy = paints.recolour(theme.hour, { shadow = 0.06, haze = 0.24 })
  local vivid = {}

  local function object(options, usual)
    return {
      name = options.name or usual.name, tag = options.tag or usual.tag, layer = options.layer or usual.layer,
      position = land:place(options.at), active = options.active,
      components = { usual.components or false, options.components or false },
      children = { usual.children or false, options.children or false },
    }
  end

  local function walkable(options, name, collider, children)
    return object(options, { name = name, tag = "Plat", layer = "Ground", components = { collider },
      children = children })
  end

  local function sprite(name, picture, position, layer, paint)
    return { name = name, position = position,
      components = { { "Sprite", picture = { picture, recolour = paint or clear }, order = layer } } }
  end

  local function tiles(name, picture, corner, size, layer, paint)
    return { name = name, position = corner,
      components = { { "TiledSprite", picture = { picture, recolour = paint or clear }, size = size,
        order = layer } } }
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

  --- Solid cover. `kind` is "sandbags", "barrier", "drum", "crate" or "steel_crate"; the theme's crate if left out.
  function build.cover(options)
    local kind = options.kind or theme.crate
    return object(options, {
      name = "Cover", tag = "Eny", layer = "Ground", components = { standing_box(table.unpack(covers[kind])) },
      children = { sprite("Look", "props/cover/" .. kind, nil, order.props) },
    })
  end

  --- A solid stack of the theme's crates: `stack = { 1, 2, 1 }` gives the number in each column, 2.48 each way.
  function build.crates(options)
    local stack, side = options.stack or { 2, 1 }, covers.crate[1]
    local colliders, children = {}, {}
    for column, count in ipairs(stack) do
      local x = (column - (#stack + 1) / 2) * side
      colliders[column] = { "BoxCollider", size = { side, side * count }, offset = { x, side * count / 2 } }
      for level = 0, count - 1 do
        children[#children + 1] = sprite("Crate", "props/cover/" .. theme.crate, { x, level * side }, order.props)
      end
    end
    return object(options, { name = "Crates", tag = "Eny", layer = "Ground", components = colliders,
      children = children })
  end

  --- Something to shoot and walk past. `kind` is "barrel" (if left out), "dynamite_box", "dynamite", "crate" or
  --- "fuse_box". It has a box collider, its look in `Intact`, and its end, with sound and remains, hidden in `Burst`.
  function build.breakable(options)
    local kind = options.kind or "barrel"
    local row = breakables[kind]
    return object(options, {
      name = "Breakable", tag = "Eny", layer = "Prop", components = { standing_box(row[1], row[2]) },
      children = {
        sprite("Intact", "props/cover/" .. kind, nil, order.props + 1, vivid),
        { name = "Burst", active = false, children = {
          row.effect { at = { 0, row[2] / 2 }, sound = row.sound },
          row.remains and sprite("Remains", "props/cover/" .. row.remains, nil, order.props) or false,
        } },
      },
    })
  end

  --- A mine with a blinking light, and a trigger for the hero's feet.
  function build.mine(options)
    local blink = { length = 0.9, loop = true, tracks = { Glow = { alpha = { { 0, 0 }, { 0.15, 1 }, { 0.6, 0 } } } } }
    return object(options, {
      name = "Mine", layer = "Zone", components = { standing_box(1.3, 0.6, true), { "Animator", clip = blink } },
      children = {
        sprite("Look", "props/cover/mine", nil, order.props, vivid),
        effects.glow { at = { 0, 0.6 }, colour = "#ff4030", size = 0.8, opacity = 1, order = order.props - 1 },
      },
    })
  end

  --- A sign. `kind` is "arrow" (if left out), "danger", "pit", or "board", whose blank 8 by 3.4 face is centred 5.9 up.
  function build.sign(options)
    return object(options, {
      name = "Sign", children = { sprite("Look", "props/signs/" .. (options.kind or "arrow"), nil,
        order.structures + 20) },
    })
  end

  --- The flag at the end of a mission.
  function build.finish(options)
    local wave = { length = 1.4, loop = true, tracks = { Flag = {
      scaleX = { { 0, 1 }, { 0.7, 0.88 }, { 1.4, 1 } }, scaleY = { { 0, 0.96 }, { 0.7, 1.04 }, { 1.4, 0.96 } },
    } } }
    return object(options, {
      name = "FinishFlag", components = { { "Animator", clip = wave } },
      children = {
        effects.glow { at = { 0, 1 }, colour = "#5ae0ff", size = 2.4, opacity = 0.4, order = order.structures + 19 },
        sprite("Flag", "props/signs/finish_flag", { 0.1, 8.8 }, order.structures + 20, vivid),
        sprite("Post", "props/signs/finish_post", nil, order.structures + 21, vivid),
      },
    })
  end

  return build
end
