-- Checks the connection, and loads the menu. A player without one can go on offline.
local brand = require "prefabs.menus.brand"
local links = require "links"
local loading = require "prefabs.menus.loading"
local motion = require "prefabs.menus.motion"
local scenes = require "scenes.index"
local w = require "prefabs.widgets"
local words = require "text.launch"

local function status(name, icon, text, active, components)
  return w.box {
    name = name, active = active, at = { 0, -90 }, size = { 900, 150 },
    w.icon { icon = icon, size = 72, anchor = "top", components = components },
    w.label { text = text, font = 34, anchor = "bottom", at = { 0, 10 }, size = { 900, 50 } },
  }
end

local screen = loading.screen {}
local loader = loading.loader(scenes.number.MainMenu, screen)
loader.enabled = false

local offline = status("Offline", "offline", words.offline, false)
table.insert(offline.components, { "WhenShown", calls = { { hide = ref "Checking" } } })

return { objects = {
  { name = "Camera", tag = "MainCamera", components = { { "Camera" } } },
  w.canvas {
    brand.night(), brand.logo { at = { 0, 180 }, scale = 0.9 },
    status("Checking", "globe", words.checking, true, { motion.sway("rotation", -14, 14, 1.6) }), offline,
    w.button {
      name = "Play offline", text = words.play_offline, icon = "play", at = { 0, -250 }, size = { 440, 92 },
      keys = { "Return" },
      on_press = { { hide = ref "Check" }, { show = ref(screen) }, { switchOn = "SceneLoading", on = ref "Loader" } },
    },
  },
  screen,
  { name = "Loader", components = { loader } },
  { name = "Check", components = { {
    "InternetConnectivity", sites = links.connection_check, loading = ref "Loader", online = ref(screen),
    offline = ref(offline),
  } } },
} }
