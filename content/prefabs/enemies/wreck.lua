-- What takes the place of a vehicle or an aircraft that blows up. Each is an object "Wreck", placed hidden.
local effects = require "prefabs.effects"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"

local wreck = {}

local function later(seconds, object)
  object.active = false
  return { name = "Delay", children = { object },
    components = { { "WhenShown", delay = seconds, calls = { { show = ref(object) } } } } }
end

local function charred(pieces, lasts, fields)
  return parts.merge({ name = "Remains", children = pieces, components = {
    { "Group", order = order.vehicles - 1, colour = "#6e6268" },
    lasts and parts.playing(lasts, false, { alpha = parts.fade_at(lasts) }) or false,
  } }, fields)
end

local function assembled(children)
  return {
    name = "Wreck", active = false, children = children,
    components = { { "WhenShown", calls = { { hide = ref "Look" }, { hide = ref "HitBox" }, { hide = ref "Crew" } } } },
  }
end

--- The animator of a turret or gun that is thrown in the air and lands `drop` units lower.
function wreck.thrown(drop)
  return parts.playing(1, false, {
    x = { { 0, 0 }, { 0.9, 3.5, "linear" } }, rotation = { { 0, 0 }, { 0.9, -372, "linear" } },
    y = { { 0, 0 }, { 0.38, 5, "out" }, { 0.9, -drop, "in" } },
  })
end

--- A burning hulk of `pieces`, `width` units long, that is removed after `lasts` seconds, or never.
function wreck.hulk(pieces, width, lasts, mirror)
  local size = width / 10
  return assembled {
    charred(pieces, lasts, { scale = { mirror, 1 } }),
    effects.fire { at = { -width / 6, 2.4 }, size = size }, effects.fire { at = { width / 4, 2.2 }, size = size * 0.7 },
    effects.big_blast { at = { 0, 2.5 }, size = math.min(size, 1.3), sound = false },
    later(0.25, effects.blast { at = { width / 3, 3 }, size = size }),
    width > 14 and later(0.55, effects.big_blast { at = { -width / 4, 4 }, sound = "blasts/big" }),
  }
end

--- A burning airframe that falls out of the sky, and blows up again about when it lands.
function wreck.crash(picture, width, lasts, mirror)
  local size = width / 11
  local falling = {
    name = "Airframe", layer = "Debris",
    components = {
      { "Body", velocity = { -5 * mirror, 3 }, angularVelocity = 35 * mirror, gravityScale = 0.8, drag = 0.3 },
      { "BoxCollider", size = { width * 0.5, 2.8 }, friction = 1.5 },
    },
    children = {
      charred({ parts.drawn("Hull", picture), parts.drawn("Scorch", "cars/scorch", { scale = 0.8 }) }, lasts,
        { scale = { mirror, 1 } }),
      effects.fire { size = size }, later(1, effects.big_blast { size = size * 0.8 }),
    },
  }
  return assembled { falling, effects.big_blast { size = size, sound = false } }
end

return wreck
