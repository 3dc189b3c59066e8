-- Everything behind the level: the sky, what hangs in it, the theme's layers and its weather.
local colour = require "prefabs.colour"
local dealer = require "prefabs.kit.dealer"
local halo = require "prefabs.kit.halo"
local order = require "prefabs.order"
local paints = require "prefabs.themes.paints"
local weather = require "prefabs.kit.weather"

local eye_height = 8.4 -- of the camera above the ground it looks at
local reach = 42       -- half of the widest view, and some to spare for a tilting camera

local function following(name, follow, position, children)
  return { name = name, position = position, components = { { "Parallax", follow = follow } }, children = children }
end

-- A strip right across the view that blends from one colour at its top to another at its bottom.
local function band(name, top, bottom, top_colour, bottom_colour, layer)
  local points = { { -reach, top }, { reach, top }, { reach, bottom }, { -reach, bottom } }
  local colours = { top_colour, top_colour, bottom_colour, bottom_colour }
  return { name = name, components = { { "Shape", points = points, colours = colours, order = layer } } }
end

local function orb(hanging)
  return { name = "Orb", position = hanging.at, scale = hanging.size, components = { { "Sprite",
    picture = "world/sky/" .. hanging[1], colour = hanging.colour, order = order.sky + 3 } } }
end

-- From the top of the sky down: its name, top, bottom and the colours at those.
local function bands(hour)
  local top, middle, horizon = table.unpack(hour.sky)
  return { { "Zenith", 24, 14, top, top }, { "High", 14, 4.5, top, middle }, { "Low", 4.5, -4, middle, horizon },
    { "Horizon", -4, -24, horizon, horizon } }
end

local function sky(theme)
  local hour = theme.hour
  local plain = {}
  if not hour.orb then
    for i, b in ipairs(bands(hour)) do plain[i] = band(b[1], b[2], b[3], b[4], b[5], order.sky) end
  end
  return following("Sky", { 1, 1 }, nil, {
    hour.orb and halo.bands(bands(hour), reach, hour.orb.at, 12, colour.faded(hour.orb.glow, 0.75), order.sky) or plain,
    hour.stars and { name = "Stars", position = { -reach, 2.5 }, components = { { "TiledSprite",
      picture = "world/sky/stars", size = { 2 * reach, 0 }, order = order.sky + 1 } } } or false,
    hour.orb and orb(hour.orb) or false,
    theme.weather and weather(theme.weather) or false,
  })
end

-- The stretch of a layer that can come into view, when it goes along with `follow` of the camera's movement.
local function extent(land, follow)
  return -reach - 10, land.length * (1 - follow) + reach + 10
end

local function clouds(look, land, deal)
  local follow, children = 0.95, {}
  local next_picture = deal.deck(look.pictures)
  local x, right = extent(land, follow)
  while x < right do
    local high = #children % 2 == 0
    children[#children + 1] = {
      name = "Cloud", position = { x, high and deal.between(8, 11) or deal.between(3, 6.5) },
      scale = high and deal.between(0.9, 1.15) or deal.between(0.6, 0.85),
      components = { { "Sprite", picture = "world/sky/" .. next_picture(), flipX = deal.toss(),
        colour = colour.faded(look.colour, look.opacity), order = order.sky + 4 } },
    }
    x = x + deal.between(7, 14) * (look.apart or 1)
  end
  local drift = { length = 240, loop = true, tracks = { ["."] = { x = { { 0, 0 }, { 120, -10 }, { 240, 0 } } } } }
  return following("Clouds", { follow, 1 }, nil, {
    { name = "Drift", components = { { "Animator", clip = drift } }, children = children },
  })
end

-- Indoors the walls rise into gloom, through which light slants down.
local function roof(hour, land, deal)
  local follow, layer, shafts = 0.6, order.backdrop + 15, {}
  local left, right = extent(land, follow)
  for x = left, right, 15 do
    shafts[#shafts + 1] = { name = "Shaft", position = { x + deal.between(0, 5), 16 }, rotation = 14,
      components = { { "Sprite", picture = "effects/particles/beam", size = { deal.between(8, 13), 24 },
        colour = colour.faded(hour.shafts, 0.3), order = layer + 1 } } }
  end
  local gloom = hour.sky[1]
  return {
    following("Gloom", { 1, 1 }, nil, { band("Gloom", 17, -1, gloom, colour.faded(gloom, 0), layer) }),
    following("Shafts", { follow, 1 }, nil, shafts),
  }
end

-- Buildings or trees side by side, in an order that does not repeat.
local function row(theme, layer, left, right, sprite, deal)
  local children, next_name = {}, deal.deck(layer.row)
  local x = left
  while x < right do
    local name = next_name()
    local size = (layer.size or 1) * deal.between(0.85, 1.05)
    local width = theme.skyline[name] * size
    children[#children + 1] = { name = name, position = { x + width / 2, -0.1 }, scale = size,
      components = { sprite("Sprite", theme.name .. "/backdrop/" .. name) } }
    x = x + width + layer.gap * deal.between(0, 1.6)
  end
  return children
end

local function parallax_layer(theme, land, index, deal)
  local layer, hour = theme.layers[index], theme.hour
  local nearest = index == #theme.layers
  local recolour = paints.recolour(hour, {
    shadow = 0.58 - 0.3 * layer.distance, haze = layer.distance ^ 1.5 * (theme.indoors and 0.5 or 0.78),
  })
  local depth = order.backdrop + index * 10
  local function sprite(kind, picture)
    return { kind, picture = { "world/" .. picture, recolour = recolour }, order = depth }
  end

  local follow = { 0.38 + 0.6 * layer.distance, 0.42 + 0.56 * layer.distance }
  -- Seen from the lowest ground, the layer's foot is `rise` above it. From anywhere higher it sinks behind the ground.
  local y = land.lowest + (layer.rise or 0) - (land.lowest + eye_height) * follow[2]
  local pictures
  if layer.row then
    local left, right = extent(land, follow[1])
    pictures = row(theme, layer, left, right, sprite, deal)
  else
    local picture = layer.range and "ranges/" .. layer.range or theme.name .. "/backdrop/" .. layer.strip
    local strip = sprite("TiledSprite", picture)
    strip.endless = true
    pictures = { { name = "Strip", position = { deal.between(-20, 20), 0 }, components = { strip } } }
  end

  -- Each layer stands in mist, which hides its foot, lightens what is behind the fighters and fills the view below.
  local mist = colour.mix(hour.shadow, hour.haze, 0.5 + 0.5 * layer.distance)
  return {
    following("Layer" .. index, follow, { 0, y }, pictures),
    following("Mist" .. index, { 1, follow[2] }, { 0, y }, {
      band("Haze", nearest and 5 or 3.5, 0, colour.faded(mist, 0), colour.faded(mist, nearest and 0.6 or 0.9),
        depth + 1),
      band("Floor", 0.05, nearest and -40 or -14, mist, nearest and hour.shadow or mist, depth + 2),
    }),
  }
end

local function grow(layers, zoom)
  for _, layer in ipairs(layers) do
    if layer.name then
      layer.scale = zoom
      layer.position = layer.position and { layer.position[1] * zoom, layer.position[2] * zoom }
    else
      grow(layer, zoom)
    end
  end
end

--- The backdrop of `theme` behind `land`, of which it needs only `length` and `lowest`.
--- Another `seed` arranges the skyline and the clouds differently. `zoom` grows it for a camera that sees so many times
--- as much as a mission's.
return function(theme, land, seed, zoom)
  local deal = dealer(seed or 1)
  local hour = theme.hour
  local children = { sky(theme), theme.indoors and roof(hour, land, deal) or clouds(hour.clouds, land, deal) }
  for index in ipairs(theme.layers) do
    children[#children + 1] = parallax_layer(theme, land, index, deal)
  end
  if zoom then grow(children, zoom) end
  return { name = "Backdrop", children = children }
end
