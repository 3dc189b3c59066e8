-- What answers the hero's coming: pillboxes, sleepers, flares and radar.
local drawn = require "prefabs.pass.drawn"
local effects = require "prefabs.effects"
local foes = require "prefabs.kit.foes"
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"
local triggers = require "prefabs.kit.triggers"

local surprises = {}

--- A pillbox that opens fire when the hero reaches `when`, and is blown up when he gets to it.
surprises.pillbox = piece.helper("pillbox", "at when pause", function(level, o)
  local box, at = foes.pillbox { at = o.at, asleep = true }, level:spot(o)
  local object = level:put(box)
  local gun = parts.find(object, "EnemyShoot")
  gun.fireDelay = o.pause or gun.fireDelay
  level:keep_bare(o.at, 8)
  return {
    object,
    level:cued(o, o.at - 30, function()
      return { name = "Alert",
        components = { parts.when_shown { { switchOn = "EnemyShoot", on = ref(object, "Hatch") } } } }
    end),
    level:cued({ when = o.at - 1 }, nil, function()
      return { level:put(triggers.withdraw { box }), effects.debris { at = at, size = 1.6 }, effects.fire { at = at },
        effects.smoke { at = { at[1], at[2] + 2 }, size = 1.4 } }
    end),
  }
end)

local stirring = 0.8 -- seconds for which a sleeper's shell shakes before it bursts
local shaking = { "Animator", enabled = false, clip = { length = 0.16, loop = true,
  tracks = { ["."] = { rotation = parts.swing(0.16, -3, 3) } } } }
-- A robot comes out of its crate unloaded, so that it can be answered before it fires.
local shells = {
  crate = { "works/big_crate", colour = "#94663c", sound = "world/crate", brain = { CurAmmo = 0 } },
  ice = { "wilds/frozen_soldier", colour = "#c8e4f8", sound = "world/collapse" },
}

--- An enemy that stands `inside` a "crate" or in "ice", and breaks out as the hero nears.
surprises.sleeper = piece.helper("sleeper", "at on inside when", function(level, o)
  local look, at = level:expect(shells[o.inside], "nobody sleeps in '%s'", o.inside), level:spot(o)
  local shell = level:fix(drawn.object(level, look[1],
    { position = at, order = order.structures + 14, components = { shaking } }))
  level:keep_bare(at[1], 5)
  return level:cued(o, at[1] - 24, function()
    local woken = level:later(o[1], { at = at, from = "standing", brain = look.brain })
    local middle = { at[1], at[2] + 3 }
    parts.add(woken, "children", { effects.debris { at = middle, size = 1.5, colour = look.colour },
      effects.puff { at = middle, size = 2, colour = "#e8f6ff", sound = look.sound } })
    return { name = "Sleeper", children = { woken }, components = {
      parts.when_shown { { switchOn = "Animator", on = ref(shell) } },
      parts.when_shown({ { hide = ref(shell) }, { show = ref(woken) } }, stirring),
    } }
  end)
end)

local soaring = parts.playing(5, false, {
  x = { { 0, 0 }, { 5, -5, "linear" } }, y = { { 0, 4 }, { 0.9, 18, "out" }, { 5, 13, "in" } },
  scale = { { 0, 0.5 }, { 0.9, 1 }, { 4, 1 }, { 5, 0 } },
})

--- A signal flare that goes up from `at` when it is shown.
surprises.flare = piece.helper("flare", "at", function(level, o)
  return { name = "Flare", position = level:spot(o),
    components = { soaring, parts.sound "enemies/rocket", { "Lifetime", seconds = 5 } },
    children = { effects.glow { colour = "#ff4636", size = 3, opacity = 0.8 },
      effects.glow { colour = "#fff0e0", size = 0.5, opacity = 1 }, effects.smoke { size = 0.5 } } }
end)

local sweeping = parts.playing(5, true, { rotation = parts.swing(5, -8, 62) })
local drooping = parts.playing(0.9, false, {
  rotation = { { 0, 0 }, { 0.9, 135, "in" } }, y = { { 0, 0 }, { 0.9, -2 } },
})

--- A radar dish that sweeps the sky until `key`, an enemy that is listed earlier, falls.
surprises.radar = piece.helper("radar", "at on key", function(level, o)
  local function dish(motion)
    return drawn.object(level, "works/dish", { position = { 0, 4.2 }, components = { motion } })
  end
  local whole = dish(sweeping)
  local ruin = { name = "Ruin", active = false, children = {
    dish(drooping), effects.big_blast { at = { 0, 4 } }, effects.fire(), effects.smoke { at = { 0, 3 }, size = 1.5 },
  } }
  local key = level:expect(level.foes[o.key], "its `key` must be an enemy that is listed earlier").object
  return drawn.object(level, "works/dish_mast", {
    position = level:spot(o), scale = 1.2, children = { whole, ruin },
    components = { { "WhenEmpty", slider = ref(key, "Bar"), calls = { { hide = ref(whole) }, { show = ref(ruin) } } } },
  })
end)

return surprises
