-- The player's profile: signing in, the leaderboard, and the one request for a rating.
local motion = require "prefabs.menus.motion"
local roster = require "prefabs.heroes.roster"
local screen = require "prefabs.menus.screen"
local w = require "prefabs.widgets"
local words = require "text.rewards"

local profile = {}

local function rising() return { motion.once { scale = { { 0, 0.6 }, { 0.4, 1, "back" } } } } end

local function greeting()
  local seconds = 4
  return w.plate {
    name = "Greeting", active = false, size = { 400, 88 }, anchor = "top_left", at = { 16, 4 },
    components = {
      { "CanvasGroup", blocksInput = false }, { "WhenShown", delay = seconds, calls = { { hide = ref "Greeting" } } },
      motion.once { y = { { 0, 90 }, { 0.5, -20, "back" }, { seconds - 0.4, -20 }, { seconds, 90 } } },
    },
    w.icon { icon = "person", anchor = "left", at = { 16, 0 }, size = 56 },
    w.label {
      text = words.signed_in, font = 20, colour = "faint", align = "left", size = { 300, 28 }, at = { 38, 18 },
    },
    w.box { name = "User", size = { 300, 40 }, at = { 38, -14 },
      components = { { "TextField", label = ref "Id", interactable = false } },
      w.label { name = "Id", align = "left" } },
  }
end

local function rating()
  local stars = {}
  for given = 1, 5 do
    local calls = { { hide = ref "Not now" }, { hide = ref "Question" }, { show = ref "Thanks" } }
    for lit = 1, 5 do
      table.insert(calls, { [lit <= given and "show" or "hide"] = ref(("Star %d/Lit"):format(lit)) })
    end
    stars[given] = w.touch_area {
      name = "Star " .. given, size = 88, on_press = calls, sound = "ui/coin",
      w.icon { icon = "star_empty", size = 84 }, w.icon { name = "Lit", icon = "star", size = 84, active = false },
    }
  end
  local close = { { hide = ref "Rating" } }
  return w.dimmer { name = "Rating", active = false, w.panel {
    size = { 640, 400 }, title = words.rate, components = rising(),
    w.label { name = "Question", text = words.rate_about, font = 32, size = { 560, 50 }, at = { 0, 96 } },
    w.row { spacing = 12, at = { 0, 6 }, stars },
    w.button {
      name = "Not now", text = words.no_thanks, tone = "secondary", size = { 300, 76 }, anchor = "bottom",
      at = { 0, 34 }, keys = "Escape", on_press = close,
    },
    w.label {
      name = "Thanks", active = false, text = words.thanks, font = 36, colour = "gold", size = { 560, 56 },
      at = { 0, -110 }, components = { { "WhenShown", delay = 1.5, calls = close } },
    },
  } }
end

--- Only the first of a run stays, so it signs in once and counts one start however often the menu is opened.
function profile.account()
  local sign_in = w.button {
    name = "Sign in", active = false, text = words.sign_in, icon = "person", tone = "secondary", anchor = "top",
    at = { -160, -16 }, on_press = { { call = "SignIn", on = ref "Account" } },
  }
  return {
    name = "Account",
    components = {
      { "Ratings", buttonsignvxod = ref(sign_in), buttonsignid = ref "Greeting", UserNames = ref "User" },
      { "GameManager", prompt = ref "Account" }, { "RatingPrompt", panel = ref "Rating" },
    },
    -- The greeting lies over the menu's start screen, and the rest under it.
    children = { w.canvas { order = 40, sign_in, rating() }, w.canvas { order = 110, greeting() } },
  }
end

-- The scores to beat, by the number of the hero who holds each. Winning every mission once gives 9360.
local records = { { 17, 12000 }, { 18, 9000 }, { 15, 6000 }, { 9, 3600 }, { 5, 1800 }, { 3, 840 }, { 2, 240 } }

local function line(rank)
  local medal = ({ "#ffffff", "#b8c8e8", "#e09070" })[rank]
  return w.well {
    name = "Rank " .. rank, size = { 640, 52 },
    w.chosen { name = "Own", active = false, margin = -5 },
    w.label { text = rank .. ".", colour = "faint", anchor = "left", at = { 12, 0 }, size = { 48, 44 } },
    medal and w.icon { icon = "trophy", colour = medal, size = 40, anchor = "left", at = { 62, 0 } } or false,
    w.label { name = "Name", align = "left", anchor = "left", at = { 116, 0 }, size = { 320, 44 } },
    w.label { name = "Score", align = "right", colour = "gold", anchor = "right", at = { -20, 0 }, size = { 180, 44 } },
  }
end

--- A button opens it with `{ call = "Show", on = ref "Leaderboard" }`.
function profile.leaderboard()
  local script, lines = { "Leaderboard", panel = ref "Rankings", records = {}, lines = {} }, {}
  for i, record in ipairs(records) do script.records[i] = { name = roster[record[1]].name, score = record[2] } end
  for rank = 1, #records + 1 do
    lines[rank] = line(rank)
    script.lines[rank] = {
      name = ref(lines[rank], "Name"), score = ref(lines[rank], "Score"), own = ref(lines[rank], "Own"),
    }
  end
  return w.canvas {
    name = "Leaderboard", order = 30, components = { script },
    w.dimmer { name = "Rankings", active = false, w.panel {
      size = { 720, 620 }, at = { 0, -14 }, title = words.leaderboard, components = rising(),
      w.column { spacing = 8, at = { 0, 2 }, lines },
      w.label {
        text = words.points_about, font = 24, bold = false, colour = "faint", size = { 600, 36 }, anchor = "bottom",
        at = { 0, 28 },
      },
      screen.cross { { hide = ref "Rankings" } },
    } },
  }
end

return profile
