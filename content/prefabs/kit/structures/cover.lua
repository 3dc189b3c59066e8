-- The builders of what is set down on the ground: cover, crates, things to shoot, mines, signs and the finish flag.
local effects = require "prefabs.effects"
local order = require "prefabs.order"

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

return function(theme, make)
  local build = {}
  local object, sprite, standing_box, vivid = make.object, make.sprite, make.standing_box, make.vivid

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
