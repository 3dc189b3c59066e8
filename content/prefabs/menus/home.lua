-- The buttons of the main screen.
local arsenal = require "prefabs.heroes.arsenal"
local brand = require "prefabs.menus.brand"
local common = require "text.common"
local icons = require "prefabs.heroes.icons"
local motion = require "prefabs.menus.motion"
local roster = require "prefabs.heroes.roster"
local screen = require "prefabs.menus.screen"
local w = require "prefabs.widgets"
local words = require "text.menu"

local go = screen.go

-- The strip lets it be pressed, once that has come in.
local function not_yet(button)
  for _, component in ipairs(button.components[2]) do
    if component[1] == "Button" then component.enabled = false end
  end
  return button
end

local function again(check) return { { hide = ref(check) }, { show = ref(check) } } end

local function pick(page, other)
  return { { show = ref(page) }, { hide = ref(other) }, go "MenuPack" }
end

local strip = w.box {
  name = "Strip", anchor = "bottom_right", at = { -24, -126 }, size = { 760, 120 },
  components = {
    { "ScrollButtonmenu", checkPos = 24, Option = ref "Option", Play = ref "Play", buttonADS = ref "Freerubins" },
  },
  screen.tile {
    name = "Arsenal", text = words.arsenal, picture = icons.gun(arsenal.Ak74, 108), anchor = "left",
    on_press = go "Selectmenuguns",
  },
  screen.tile {
    name = "Shop", text = words.shop, icon = "cart", anchor = "left", at = { 148, 0 }, on_press = go "MenuGold",
  },
  screen.tile {
    name = "Headquarters", text = words.headquarters, icon = "chart", anchor = "left", at = { 296, 0 },
    on_press = { { hide = ref "Quick start cover" }, again "Quick start check", go "Statistics" },
  },
  not_yet(w.button {
    name = "Play", text = common.play, icon = "play", font = 52, anchor = "right", pivot = "centre", at = { -152, 0 },
    size = { 304, 120 }, sound = false, keys = { "Return" }, components = { motion.sway("scale", 1, 1.03, 1.4) },
    on_press = { again "Story check", go "Selectmenulevel" },
  }),
}

local function side_tile(name, text, icon, y, calls, badge)
  local tile = screen.tile {
    name = name, text = text, icon = icon, tone = "gold", anchor = "top_left", at = { 18, y }, size = { 120, 116 },
    on_press = calls,
  }
  table.insert(tile.children, badge or false)
  return tile
end

-- The calendar shows it while there is something to claim.
local due = w.box {
  name = "Due", active = false, size = 44, anchor = "top_right", pivot = "centre", at = { -6, -6 },
  components = { w.frame("round", "danger"), motion.sway("scale", 0.9, 1.1, 0.9) },
  w.label { text = "!", at = { 0, 2 } },
}

local rankings = side_tile("Records", require("text.rewards").records, "trophy", -368,
  { { call = "Show", on = ref "Leaderboard" } })

local wardrobe = screen.tile {
  name = "Wardrobe", text = require("text.match").wardrobe, icon = "figure/headgear/horned_helmet", tone = "accent",
  anchor = "bottom_left", at = { 320, 24 }, on_press = go "MenuPack2",
}

return {
  w.box { name = "Firstbutton", brand.logo { anchor = { 0.73, 0.59 }, scale = 0.92 }, strip, rankings, wardrobe },
  screen.tile {
    name = "Selectheros", text = words.heroes, picture = icons.portrait(roster[1].look, 68), tone = "accent",
    anchor = "bottom_left", at = { 24, 24 }, on_press = pick("Heroes", "Garage"),
  },
  screen.tile {
    name = "Texnik", text = words.garage, icon = "cars/parts/wheel", tone = "accent", anchor = "bottom_left",
    at = { 172, 24 }, on_press = pick("Garage", "Heroes"),
  },
  side_tile("RewardButton", words.rewards, "gift", -112, go "Reward", due),
  side_tile("Monetsz", words.bonus, "coin", -240, go "Monetsx"),
  not_yet(w.icon_button {
    name = "Option", icon = "gear", anchor = "top_left", at = { 18, -18 }, sound = false, on_press = go "Option0",
  }),
}
