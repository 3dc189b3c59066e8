-- The main menu: one canvas of screens over the hero's camp. See docs/menus.md.
local arena = require "prefabs.menus.arena"
local arrival = require "prefabs.menus.arrival"
local brand = require "prefabs.menus.brand"
local camp = require "prefabs.menus.camp"
local missions = require "prefabs.menus.missions"
local screen = require "prefabs.menus.screen"
local shop = require "prefabs.menus.shop"
local w = require "prefabs.widgets"

local function back(name, handler) return screen.back { name = name, handler = handler, active = false } end

-- From back to front.
local menu = w.canvas {
  name = "Menu", components = arrival.reveal,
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
  require "prefabs.menus.notes",
  w.box { name = "Wait", components = { { "Image", colour = "#00000000", catchesTouches = true, enabled = false } } },
  require "prefabs.menus.shutters",
}

return { objects = {
  camp.camera("Main camera", false, {
    { "SoundSource", sound = "music/menu", loop = true, playWhenShown = true, mute = true },
  }),
  camp.scenery(), camp.hero(),
  require "prefabs.menus.navigation",
  menu, shop.services, missions.starting, arrival.objects,
} }
