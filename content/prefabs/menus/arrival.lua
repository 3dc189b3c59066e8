-- The menu's first seven seconds: a second camera travels through the town, and stops where the main one stands.
local brand = require "prefabs.menus.brand"
local camp = require "prefabs.menus.camp"
local loading = require "prefabs.menus.loading"
local motion = require "prefabs.menus.motion"
local w = require "prefabs.widgets"
local words = require "text.launch"

local length = 7

local camera = camp.camera("Start camera", true, {
  motion.once { x = { { 0, -72 }, { length - 0.4, 0 } }, y = { { 0, 3.5 }, { 2.5, 0 } } },
  { "SoundSource", sound = "world/wind", loop = true, playWhenShown = true },
})

local screen = w.canvas {
  name = "Start screen", order = 100,
  w.dimmer {
    name = "Start panel", colour = "#14101c", components = { motion.once { alpha = { { 0, 1 }, { 0.9, 0 } } } },
  },
  w.image { picture = "menus/shades/below", colour = "#14101c", anchor = "bottom", stretch = "x", size = 230 },
  brand.logo { at = { 0, 180 }, scale = 0.9, components = {
    motion.once { y = { { 0, 0 }, { length - 0.6, 0 }, { length, 480, "in" } } },
  } },
  loading.bar(words.heading_out, length), loading.tip(5),
}

return {
  -- The components with which the menu's canvas stays unseen until then.
  reveal = motion.appear(length),
  objects = { camera, screen, { name = "Start", components = { {
    "SceneLoadingmenu", MainCamera = ref "Main camera", Camerastart = ref(camera), CanvasStart = ref(screen),
    Startpanel = ref(screen, "Start panel"), LoadingImg = ref(screen, "Progress"),
    progressText = ref(screen, "Percent"),
  } } } },
}
