-- The overlay behind which large screens change over: armoured shutters that are closed from 0.6 s to 1.9 s.
local motion = require "prefabs.menus.motion"
local w = require "prefabs.widgets"

local function tiled(picture, y, height)
  return { name = "Tiles", position = { -1280, y }, components = {
    { "TiledSprite", picture = "menus/parts/" .. picture, size = { 2560 / 25, height / 25 } },
  } }
end

-- `side` is 1 for the upper one and -1 for the lower.
local function shutter(side)
  local away = 760 * side
  return w.box {
    name = "Shutter", size = 0, scale = { 1, side },
    components = { motion.once { y = {
      { 0, away }, { 0.5, 0, "in" }, { 0.57, 14 * side, "out" }, { 0.64, 0, "in" }, { 1.95, 0 }, { 2.68, away, "in" },
    } } },
    tiled("plating", 40, 720), tiled("hazard", 0, 40),
    w.image { colour = w.colours.ink, size = { 2560, 6 } },
    w.image { colour = w.colours.ink, size = { 2560, 6 }, at = { 0, 40 } },
  }
end

local function sound(name, delay)
  local source = {
    name = "Sound", active = false, components = { { "SoundSource", sound = name, playWhenShown = true } },
  }
  return { name = "Cue", children = { source }, components = {
    { "WhenShown", calls = { { hide = ref(source) } } },
    { "WhenShown", delay = delay, calls = { { show = ref(source) } } },
  } }
end

return w.dimmer {
  name = "Animscene", active = false, colour = "#00000000",
  shutter(1), shutter(-1), sound("ui/swoosh", 0.05), sound("vehicles/door", 0.48), sound("ui/swoosh", 2),
  w.box {
    name = "Seal", size = 0,
    components = { motion.once { scale = { { 0, 0 }, { 0.55, 0 }, { 0.9, 1, "back" }, { 1.75, 1 }, { 2, 0, "in" } } } },
    w.image { picture = "ui/frames/glow", colour = "#ff9a2a", size = 640 },
    w.image { picture = "menus/brand/flame", at = { 0, 84 }, components = { motion.sway("scaleY", 0.95, 1.05, 0.5) } },
    w.image { picture = "menus/brand/crest", at = { 0, -56 } },
  },
}
