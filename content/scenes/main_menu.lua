-- The main menu: one canvas of screens over the hero's camp. See docs/menus.md.
local arena = require "prefabs.menus.arena"
local brand = require "prefabs.menus.brand"
local camp = require "prefabs.menus.camp"
local loading = require "prefabs.menus.loading"
local missions = require "prefabs.menus.missions"
local motion = require "prefabs.menus.motion"
local screen = require "prefabs.menus.screen"
local shop = require "prefabs.menus.shop"
local w = require "prefabs.widgets"

local function back(name, handler) return screen.back { name = name, handler = handler, active = false } end

-- From back to front.
local menu = w.canvas {
  name = "Menu",
  brand.embers(5),
  require "prefabs.menus.home",
  require "prefabs.menus.hero_pick",
  require "prefabs.menus.armoury",
  require "prefabs.menus.modes",
  missions.pages, shop.pages, arena.pages,
  back("BackPlayers", "BackPlayers0"), back("BackPlayers2", "BackPlayers20"),
  back("BackPlayers3", "BackPlayers30"), back("BackPlayers4", "BackPlayers200"),
  shop.wallet,
  require "prefabs.menus.headquarters",
  require "prefabs.menus.options",
  require "prefabs.menus.rewards",
  shop.popups, arena.popups,
  w.box { name = "Wait", components = { { "Image", colour = "#00000000", catchesTouches = true, enabled = false } } },
  require "prefabs.menus.shutters",
}

local start_screen = w.canvas {
  name = "Start screen", order = 100, loading.picture(7), loading.tip(5),
  brand.logo { at = { 0, 180 }, scale = 0.9, components = { motion.sway("scale", 1, 1.04, 3.5) } },
}

return { objects = {
  camp.camera {
    name = "Main camera", tag = "MainCamera", enabled = false,
    sound = { "SoundSource", sound = "music/menu", loop = true, playWhenShown = true, mute = true },
  },
  camp.camera { name = "Start camera", sound = { "SoundSource", sound = "world/fire", loop = true, playWhenShown = true } },
  camp.scenery(), camp.hero(),
  require "prefabs.menus.navigation",
  menu, shop.services, missions.starting, start_screen,
  { name = "Start", components = { {
    "SceneLoadingmenu", MainCamera = ref "Main camera", Camerastart = ref "Start camera",
    CanvasStart = ref(start_screen), Startpanel = ref(start_screen, "Night"),
    LoadingImg = ref(start_screen, "Progress"), progressText = ref(start_screen, "Percent"),
  } } },
} }
