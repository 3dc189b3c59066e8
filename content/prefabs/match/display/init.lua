-- All that is drawn over a match.
local boards = require "prefabs.match.display.boards"
local motion = require "prefabs.menus.motion"
local notices = require "prefabs.match.display.notices"
local panels = require "prefabs.match.display.panels"
local text = require "text"
local touch = require "prefabs.match.display.touch"
local w = require "prefabs.widgets"
local words = require "text.match"

local function arms()
  local function counter(name, width, icon, icon_width)
    return w.plate {
      name = name, size = { width, 60 },
      w.icon { icon = icon, anchor = "left", at = { 14, 0 }, size = { icon_width, 42 } },
      w.label { name = "Left", font = 32, anchor = "right", at = { -10, 0 }, size = { width - icon_width - 28, 48 } },
    }
  end
  return w.row {
    name = "Arms in hand", anchor = "bottom", at = { 0, 14 }, spacing = 8,
    counter("Gun", 210, "weapons/guns/scar", 112), counter("Grenades", 104, "weapons/shots/grenade", 36),
  }
end

local function key_help()
  local side_by_side = {}
  for language in ipairs(text.languages) do side_by_side[language] = "%s    %s" end
  return w.plate {
    name = "Key help", anchor = "bottom", at = { 0, 84 }, size = { 1180, 44 },
    components = { { "CanvasGroup" }, motion.once { alpha = { { 0, 1 }, { 9, 1 }, { 10, 0 } } } },
    w.label { text = text.format(side_by_side, words.keys, words.clicks), font = 22, bold = false, margin = { 16, 4 } },
  }
end

local function voice(name) return { name = name, components = { { "SoundSource" } } } end

local leaderboard, leaders = boards.leaderboard()

return w.canvas {
  name = "Display", order = 10,
  components = { {
    "UIManager", gm = ref "Match", mainAus = ref "Announcer", killAus = ref "Kill sound",
    rootPanel = ref "In play", mainPanel = ref "Counters", menuPanel = ref "Match menu",
    mobileControlsPanel = ref "Touch controls", waitingForPlayersPanel = ref "Waiting",
    countdownLabel = notices.countdown,
    countDownSFX = { "arena/go", "arena/countdown", "arena/countdown", "arena/countdown" },
    gameTimerText = ref "Clock/Time", timeTickSFX = "arena/countdown",
    messagePanel = ref "Kill feed", messageLine = notices.feed_line, killSFX = "arena/kill", dieSFX = "hero/death",
    deathColor = w.colours.bad, killColor = w.colours.good, playerLeftTheGameColor = w.colours.gold,
    normalColor = w.colours.text, multikillPopup = ref "Multikill", multikillText = ref "Multikill/Feat",
    leaderboardItems = leaders,
    scoreboardObj = ref "Scoreboard", scoreboardContent = ref "Standings", scoreboardItem = boards.row,
    floatingUIPanel = ref "Floating bars", floatingBar = notices.floating_bar, hurtOverlay = ref "Hurt",
    floatingBarsKeepClearOf = { ref "Leaderboard", ref "Clock", ref "Kill feed", ref "Menu button" },
    weaponHudPanel = ref "Arms in hand/Gun", weaponIconImage = ref "Arms in hand/Gun/Icon",
    weaponAmmoText = ref "Arms in hand/Gun/Left", grenadeCountText = ref "Arms in hand/Grenades/Left",
    deadPanel = ref "Fallen", respawnTimeText = ref "Fallen/Seconds",
    gameOverPanel = ref "Result", winningPlayerText = ref "Result/Winner", subTextObject = ref "Result/Wins",
    returnToMenuButton = ref "Result/Return",
  } },
  voice "Announcer", voice "Kill sound",
  w.box {
    name = "In play",
    w.box { name = "Floating bars" },
    w.image {
      name = "Hurt", picture = "hud/display/hurt", stretch = true, components = { { "CanvasGroup", alpha = 0.55 } },
    },
    w.box {
      name = "Counters", active = false, leaderboard, arms(),
      w.plate {
        name = "Clock", anchor = "top", at = { 0, -16 }, size = { 140, 60 }, w.label { name = "Time", font = 42 },
      },
    },
    w.column { name = "Kill feed", anchor = "top_right", at = { -20, -102 }, spacing = 0, align = "top_right" },
    key_help(), touch,
    w.icon_button {
      name = "Menu button", icon = "pause", anchor = "top_right", at = { -16, -16 }, on_press = panels.show_menu(true),
    },
    notices.multikill(), notices.waiting(), notices.fallen(),
  },
  panels.result(), boards.scoreboard(), panels.menu(),
}
