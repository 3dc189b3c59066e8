-- Things built on the land in a theme's materials: `structures(theme, land).tower { at = 40 }`.
--
-- `at` is the middle of a thing's foot: an x on the ground, or `{ x, y }`. Each builder returns one object, and passes
-- on `name`, `tag`, `layer`, `active`, `components` and `children`, which is how a mission gives it behaviour.
local buildings = require "prefabs.kit.structures.buildings"
local cover = require "prefabs.kit.structures.cover"
local merge = require("prefabs.kit.parts").merge
local paints = require "prefabs.themes.paints"

-- What the builders of both files make their things from, in one theme on one land.
local function materials(theme, land)
  local make = {
    -- What can be walked past is hazier than what is in the way, and fighters stand out against it.
    clear = paints.recolour(theme.hour, { shadow = 0, haze = 0 }),
    hazy = paints.recolour(theme.hour, { shadow = 0.06, haze = 0.24 }),
    vivid = {},
  }

  function make.object(options, usual)
    return {
      name = options.name or usual.name, tag = options.tag or usual.tag, layer = options.layer or usual.layer,
      position = land:place(options.at), active = options.active,
      components = { usual.components or false, options.components or false },
      children = { usual.children or false, options.children or false },
    }
  end

  function make.sprite(name, picture, position, layer, paint)
    return { name = name, position = position,
      components = { { "Sprite", picture = { picture, recolour = paint or make.clear }, order = layer } } }
  end

  function make.tiles(name, picture, corner, size, layer, paint)
    return { name = name, position = corner,
      components = { { "TiledSprite", picture = { picture, recolour = paint or make.clear }, size = size,
        order = layer } } }
  end

  function make.standing_box(width, height, trigger)
    return { "BoxCollider", size = { width, height }, offset = { 0, height / 2 }, trigger = trigger }
  end

  return make
end

return function(theme, land)
  local make = materials(theme, land)
  return merge(buildings(theme, make), cover(theme, make))
end
