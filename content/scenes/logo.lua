-- The first eight seconds: the studio's kiln is lit, and the game's logo is struck out of its fire.
local brand = require "prefabs.menus.brand"
local effects = require "prefabs.effects"
local motion = require "prefabs.menus.motion"
local scenes = require "scenes.index"
local w = require "prefabs.widgets"
local words = require "text.launch"

local strike = 3.7

local function at(seconds, object)
  object.active = false
  return { name = "Cue", children = { object }, components = {
    { "WhenShown", delay = seconds, calls = { { show = ref(object) } } },
  } }
end

local studio = w.dimmer {
  name = "Studio", colour = "#14101c",
  components = { { "CanvasGroup" }, motion.once { alpha = { { 0, 1 }, { strike - 0.5, 1 }, { strike, 0 } } } },
  w.box {
    size = 0, components = motion.appear(0, { scale = { { 0, 0.92 }, { strike, 1.04, "linear" } } }),
    w.image {
      picture = "ui/frames/glow", colour = "#ff7a2a90", size = 620, at = { 0, 50 },
      components = { motion.once { scale = { { 0, 0 }, { 0.8, 0 }, { 1.5, 1, "out" } } } },
    },
    w.image { picture = "menus/brand/kiln", at = { 0, 80 } },
    w.box {
      size = 0, at = { 0, -20 },
      components = { motion.once { scale = { { 0, 0 }, { 0.8, 0 }, { 1.2, 0.4, "back" } } } },
      w.image {
        picture = "menus/brand/flame", anchor = "bottom", components = { motion.sway("scaleY", 0.9, 1.1, 0.5) },
      },
    },
    w.label {
      text = "LITTLE KILN", font = 58, colour = "#e9e2d4", at = { 0, -76 }, size = { 700, 76 },
      components = motion.appear(1.1),
    },
    w.label {
      text = words.presents, bold = false, colour = "faint", at = { 0, -132 }, size = { 700, 40 },
      components = motion.appear(1.8),
    },
  },
}

local title = w.box {
  name = "Game", size = 0,
  at(0.22, effects.big_blast { size = 3.4 }),
  brand.logo {
    scale = 1.4,
    components = motion.appear(0, {
      scale = { { 0, 3 }, { 0.25, 1, "in" }, { 0.33, 1.06 }, { 0.45, 1 }, { 4.3, 1.05, "linear" } },
    }),
  },
}

return { objects = {
  { name = "Camera", tag = "MainCamera", components = { { "Camera" } } },
  w.canvas {
    brand.night(), studio, at(strike, title),
    w.image { name = "Curtain", colour = "#14101c00", components = {
      { "Animator", enabled = false, clip = { tracks = { ["."] = { alpha = { { 0, 0 }, { 1.2, 0 }, { 1.9, 1 } } } } } },
    } },
  },
  at(0.8, { name = "Jingle", components = { { "SoundSource", sound = "ui/logo", playWhenShown = true } } }),
  { name = "Launch", components = { { "Gamelogo", Image = ref "Curtain", sceneID = scenes.number.Check } } },
} }
