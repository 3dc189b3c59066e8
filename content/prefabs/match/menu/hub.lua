-- The arena's own page of the main menu, and the pop-ups of a quick match.
local arenas = require "prefabs.match.arenas.list"
local common = require "text.common"
local fighters = require "prefabs.match.fighters"
local motion = require "prefabs.menus.motion"
local picker = require "prefabs.match.menu.picker"
local screen = require "prefabs.menus.screen"
local w = require "prefabs.widgets"
local words = require "text.match"

local hub = {}

local function tell(handler) return { { call = handler, on = ref "Online" } } end

local function note(text, y, width)
  return w.label { text = text, font = 25, bold = false, colour = "faint", at = { 0, y }, size = { width, 40 } }
end

local function profile()
  return w.panel {
    name = "Profile", size = { 400, 560 },
    w.label { text = words.nickname, font = 24, colour = "faint", anchor = "top", at = { 0, -22 }, size = { 340, 34 } },
    w.field {
      name = "Nickname", anchor = "top", at = { 0, -58 }, size = { 340, 72 }, max_length = 16,
      on_leave = tell "SetPlayerName",
    },
    w.well {
      name = "Chosen fighter", at = { 0, 36 }, size = { 340, 200 },
      w.image { picture = "ui/frames/glow", colour = "#5fd6ff90", size = { 320, 196 } },
      w.icon { icon = fighters.list[1].icon, size = 176 },
    },
    w.button {
      name = "Change fighter", text = words.choose_fighter, tone = "accent", font = 28, at = { 0, -118 },
      size = { 340, 80 }, on_press = picker.open(),
    },
    w.box {
      name = "Account", anchor = "bottom_left", at = { 30, 30 }, size = { 250, 76 },
      w.button {
        name = "Arena sign in", text = words.sign_in, icon = "person", tone = "secondary", font = 26, stretch = true,
        on_press = tell "SignInGamesService",
      },
      w.field { name = "Arena account", active = false, interactable = false, font = 22, stretch = true },
    },
    w.icon_button {
      name = "Arena leaderboard", icon = "trophy", anchor = "bottom_right", at = { -30, 30 },
      on_press = tell "ShowLeaderboardUI",
    },
  }
end

local function postcards()
  local cards = {}
  for number, arena in ipairs(arenas) do
    cards[number] = w.box {
      name = "Postcard", size = { 234, 176 }, components = { { "Refusal", sound = "ui/tap", note = "Map by lot" } },
      w.image { picture = arena.postcard, anchor = "top", size = { 234, 130 } },
      w.label { text = arena.name, font = 25, anchor = "bottom", size = { 230, 40 } },
    }
  end
  return w.row { anchor = "top", at = { 0, -36 }, spacing = 12, cards }
end

local function ways_in()
  local custom = { 630, 88 }
  return w.panel {
    name = "Ways in", size = { 790, 560 }, postcards(), note(words.pitch, 22, 720),
    w.button {
      name = "Quick match", text = words.quick_match, icon = "play", font = 52, at = { 0, -72 }, size = { 726, 124 },
      on_press = { { call = "FindMatch", on = ref "Online", kind = "SampleMainMenu" } },
    },
    w.button {
      name = "Custom games", text = words.custom_games, icon = "people", tone = "secondary", anchor = "bottom_left",
      at = { 32, 34 }, size = custom, sound = false, on_press = screen.go "SelectCustomGames",
    },
    -- Lies on that button, for there are no rooms without a server.
    w.box {
      name = "Offline", anchor = "bottom_left", at = { 32, 34 }, size = custom,
      components = { w.frame("well", nil, { catchesTouches = true }) },
      w.icon { icon = "offline", anchor = "left", at = { 24, 0 }, components = { motion.sway("alpha", 0.3, 1, 1.2) } },
      w.label { text = words.connecting, font = 32, colour = "faint", margin = { 90, 10 } },
    },
    w.icon_button {
      name = "Rules", icon = "help", anchor = "bottom_right", at = { -32, 34 }, size = 88, sound = false,
      on_press = { { show = ref "TextVoprosPVP" }, { hide = ref "TextWardrobe" }, screen.go "VoprosPVP" },
    },
  }
end

function hub.page()
  return screen.page {
    name = "ScrollPVPLevel", title = require("text.menu").arena, w.row { at = { 0, -48 }, profile(), ways_in() },
  }
end

function hub.finding()
  return w.dimmer { name = "Finding", active = false, w.panel {
    title = words.finding, size = { 620, 400 },
    w.icon { icon = "target", size = 96, at = { -110, 56 }, components = { motion.spin(2.5) } },
    w.label { name = "Found", font = 84, colour = "gold", at = { 60, 56 }, size = { 220, 110 } },
    note(words.bots_fill, -34, 540),
    w.button {
      name = "Cancel search", text = common.cancel, tone = "danger", keys = "Escape", anchor = "bottom", at = { 0, 36 },
      size = { 320, 84 }, on_press = tell "CancelMatchmaking",
    },
  } }
end

--- It takes every touch at once, but shows only if the server is slow.
function hub.busy()
  return w.dimmer {
    name = "Busy", active = false, components = motion.appear(0.3),
    w.label { text = words.connecting, font = 44, size = { 600, 70 } },
  }
end

function hub.message()
  return w.dimmer { name = "Online message", active = false, w.panel {
    title = words.notice, size = { 720, 340 },
    w.label { name = "Words", font = 32, wrap = true, at = { 0, 36 }, size = { 620, 130 } },
    w.button {
      name = "Dismiss", text = common.ok, keys = { "Return", "Escape" }, anchor = "bottom", at = { 0, 36 },
      size = { 280, 84 }, on_press = tell "Erorcon",
    },
  } }
end

function hub.rules()
  local function rule(icon, text)
    return w.box {
      name = "Rule", size = { 860, 80 }, w.icon { icon = icon, size = 60, anchor = "left" },
      w.label { text = text, bold = false, wrap = true, align = "left", anchor = "right", size = { 776, 80 } },
    }
  end
  return screen.popup {
    name = "Panelvoprospvp", title = words.rules, size = { 980, 560 }, close = "HideVoprosPVP",
    w.column {
      name = "TextVoprosPVP", active = false, at = { 0, -16 }, spacing = 8,
      rule("trophy", words.rule_score), rule("skull", words.rule_fall), rule("bolt", words.rule_items),
      rule("controls", words.keys), rule("target", words.clicks),
    },
    w.column {
      name = "TextWardrobe", active = false, at = { 0, -16 }, spacing = 8,
      rule("person", words.wardrobe_fighter), rule("info", words.hats_on_show),
    },
  }
end

return hub
