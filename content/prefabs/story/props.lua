-- The larger things that turn up in more than one story.
local cast = require "prefabs.story.cast"
local effects = require "prefabs.effects"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"
local staging = require "prefabs.story.staging"

local prop, playing, px = staging.prop, staging.playing, parts.px
local props = {}

local company_paint = { ["#a3a5b4"] = "#9dbb6b", ["#737584"] = "#6f8f4a", ["#555765"] = "#516c38",
  ["#e23b2e"] = "#39b6e6", ["#a02420"] = "#1f7fae" }
props.burnt = { ["#a3a5b4"] = "#55584a", ["#737584"] = "#3c4236", ["#555765"] = "#2c3029", ["#e23b2e"] = "#2a5a70" }
local cold = { ["#e8602a"] = "#1d1a26", ["#ffb03a"] = "#26232f", ["#fff0a8"] = "#34303e" }

--- The company's helicopter, flying to the right with Mike at the door. Takes `name`, `at`, `active` and children.
function props.helicopter(o)
  local whirling = playing({ scaleX = { { 0, 1 }, { 0.07, 0.25, "in" }, { 0.14, 1, "out" } } }, 0.14)
  local spinning = playing({ rotation = { { 0, 0 }, { 0.25, 360, "linear" } } }, 0.25)
  local hull = prop("enemies/aircraft/transport", {
    name = "Hull", recolour = company_paint, scale = { -1, 1 }, order = order.vehicles,
    components = { playing({ y = parts.swing(2.4, -0.25, 0.25), rotation = parts.swing(2.4, -4, -2) }, 2.4),
      parts.hum("vehicles/helicopter", 0.6) },
    prop("enemies/aircraft/rotor", { at = px(0, 78), scale = 1.1, order = order.vehicles, components = { whirling } }),
    prop("enemies/aircraft/tail_rotor", { at = px(206, 56), order = order.vehicles, components = { spinning } }),
    cast.mike { at = px(-72, -17), left = true, scale = 0.44, legless = true, order = order.vehicles + 1 },
    table.unpack(o),
  })
  return { name = o.name or "Helicopter", position = o.at, active = o.active, children = { hull } }
end

--- One of the furnace's chimneys, from 1 to 3, which stands on the furnace at `x`.
function props.chimney(x, number, fields)
  return prop("chimney", parts.merge({
    name = "Chimney", at = { x + (number - 2) * 4.2, 11.4 }, scale = number == 2 and 1.1 or 0.85,
    order = order.structures - 1,
  }, fields))
end

--- The great furnace, 21 units wide and 12 high without its chimneys.
function props.furnace(x)
  return prop("furnace", {
    name = "Furnace", at = { x, 0 }, order = order.structures, components = { parts.hum("world/fire", 0.6) },
    effects.glow { at = { 0, 2.5 }, colour = "#ff8a30", size = 5, opacity = 0.35, order = order.structures + 1 },
    effects.fire { at = { -2.6, 0.8 } }, effects.fire { at = { 0, 0.8 }, size = 1.1 },
    effects.fire { at = { 2.6, 0.8 } },
  })
end

function props.cold_furnace(x)
  return prop("furnace", { name = "Cold furnace", at = { x, 0 }, order = order.structures, recolour = cold })
end

function props.smoking_chimney(x, number)
  return props.chimney(x, number, { effects.smoke { at = { 0, 6 }, size = 1.6, colour = "#2a2430" } })
end

--- The furnace at `x` with its chimneys, and the Marshal in his armchair to the right of it. `o` is for the Marshal.
function props.hearth(x, o)
  local seat = x + 12.5
  return {
    props.furnace(x), props.smoking_chimney(x, 1), props.smoking_chimney(x, 2), props.smoking_chimney(x, 3),
    prop("armchair", { at = { seat + 0.2, 0 }, scale = { -1.15, 1.15 } }),
    cast.marshal(parts.merge({ at = { seat, 0.25 }, left = true, pose = { "sit", "sip" } }, o)),
  }
end

--- The track of something that is thrown `distance` into the fire at the time `at`, and is gone a second later.
function props.into_the_fire(at, distance)
  return {
    x = { { at, 0 }, { at + 0.9, distance, "linear" } },
    y = { { at, 0 }, { at + 0.45, 3.4, "out" }, { at + 0.9, 1.2, "in" } },
    rotation = { { at, 0 }, { at + 0.9, distance > 0 and -70 or 70, "linear" } },
    scale = { { at + 0.5, 1 }, { at + 1, 0, "in" } },
  }
end

return props
