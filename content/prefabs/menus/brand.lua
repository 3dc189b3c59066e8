-- The game's logo, and the glowing dark on which it is shown.
local motion = require "prefabs.menus.motion"
local w = require "prefabs.widgets"

local brand = {}

--- 650 by 330 pixels around its middle, times `scale`. Options: name, at, anchor, scale, components.
function brand.logo(o)
  local scale = o.scale or 1
  local function part(name, y, components)
    return { name = name, position = { 0, y }, components = components, children = {
      { name = "Picture", components = { { "Image", picture = "menus/brand/" .. name } } },
    } }
  end
  return w.box {
    name = o.name or "Logo", at = o.at, anchor = o.anchor, pivot = "centre", size = { 0, 0 }, scale = scale,
    components = o.components,
    part("flame", 14, { motion.sway("scaleY", 0.94, 1.04, 1.1) }), part("crest", -34), part("title", 0),
  }
end

--- Sparks that rise from the bottom of the screen.
function brand.embers(rate)
  return w.box { name = "Embers", anchor = "bottom", size = { 0, 0 }, { name = "Sparks", components = { {
    "Particles", picture = "effects/particles/glow", additive = true, attached = true, loop = true, prewarm = true,
    rate = rate or 14, duration = 6, area = { 68, 1 }, direction = 80, spread = 30, life = { 3, 6 }, speed = { 2, 6 },
    size = { 0.08, 0.22 }, sizes = { 1, 1, 0.2 }, colours = { "#ffe27a", "#ff9a2a", "#e0452c00" },
  } } } }
end

--- Covers the whole screen, and takes every touch.
function brand.night()
  return w.dimmer {
    name = "Night", colour = "#14101c",
    w.image { name = "Glow", picture = "menus/shades/below", colour = "#8a3226", stretch = true },
    brand.embers(),
  }
end

return brand
