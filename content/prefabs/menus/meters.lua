-- The upgrade bars as they look in the foot of a card.
local treasure = require "prefabs.menus.treasure"
local w = require "prefabs.widgets"
local words = require "text.shop"

local meters = {}

local sparkle = treasure.sparkle(0.5)

local function fill(name, tone, width, x)
  return w.box {
    name = name, anchor = "left", at = { x or 0, 0 }, size = { width, 14 }, components = { w.frame("fill", tone) },
  }
end

--- A track that shows only the `span` of its image "Fill". Options: width, at, tone, span; its items lie on the fill.
function meters.track(o)
  local inner, from, to = o.width - 6, table.unpack(o.span or { 0, 1 })
  local whole = inner / (to - from)
  return w.box {
    name = "Track", size = { o.width, 20 }, at = o.at, components = { w.frame("track") },
    { name = "Window", components = { { "Rect", size = { inner, 14 }, clips = true } },
      children = { fill("Fill", o.tone or "accent", whole, -from * whole), table.unpack(o) } },
  }
end

--- An icon and the number "Stat" beside it, from the point `at` rightwards.
function meters.stat(icon, at)
  return w.box {
    name = "Reading", pivot = "left", at = at, size = { 110, 34 },
    w.icon { icon = icon, size = 34, anchor = "left" },
    w.label { name = "Stat", font = 26, align = "left", anchor = "right", size = { 72, 34 } },
  }
end

local line, track = 54, { 0, 22 }

--- The meter of a step bar, and the fields that join the bar's component to it.
function meters.steps(upgrade, icon)
  local meter = w.box { name = "Meter", meters.stat(icon, { -104, line }), meters.track {
    width = 208, at = track, span = upgrade.span,
  } }
  return meter, { upgrade.kind, fillBg = ref(meter, "Fill"), statLabel = ref(meter, "Stat") }
end

--- The meter of a level bar with its component, which has the further `fields`. Without an `icon` it shows no stat.
function meters.levels(upgrade, icon, fields)
  local bar = {
    upgrade.kind, textlevel = ref "Level", fillBg = ref "Fill", fillBg2 = ref "Full", effects = sparkle,
    Shooter = ref "Sparkles", statLabel = icon and ref "Stat" or nil,
  }
  for field, value in pairs(fields) do bar[field] = value end
  return w.box {
    name = "Meter", components = { bar },
    icon and meters.stat(icon, { -104, line }) or false,
    w.label { text = words.level, font = 21, colour = "faint", align = "right", size = { 56, 34 }, at = { 36, line } },
    w.label { name = "Level", font = 26, colour = "gold", size = { 38, 34 }, at = { 86, line } },
    meters.track { width = 208, at = track, fill("Full", "gold", 202) },
    w.box { name = "Sparkles", size = 0, at = { 86, line } },
  }
end

--- Lies beneath an upgrade button, and so is seen once that has gone.
function meters.maxed(at)
  return w.label { name = "Maxed", text = words.maxed, font = 32, colour = "gold", size = { 150, 44 }, at = at }
end

return meters
