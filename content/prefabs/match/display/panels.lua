-- The match's own menu, and its result.
local common = require "text.common"
local motion = require "prefabs.menus.motion"
local w = require "prefabs.widgets"
local words = require "text.match"

local panels = {}

function panels.show_menu(shown) return { { call = "ShowMenu", on = ref "Display", with = shown } } end

local quit = { { call = "QuitMatch", on = ref "Match" } }

function panels.menu()
  return w.dimmer { name = "Match menu", active = false, w.panel {
    title = common.menu, size = { 560, 370 },
    w.label { text = words.goes_on, font = 24, bold = false, colour = "faint", at = { 0, 92 }, size = { 480, 40 } },
    w.button {
      name = "Resume", text = common.resume, icon = "play", at = { 0, 10 }, size = { 460, 92 },
      on_press = panels.show_menu(false),
    },
    w.button {
      name = "Quit", text = words.leave, icon = "exit", tone = "danger", at = { 0, -94 }, size = { 460, 80 },
      on_press = quit,
    },
  } }
end

local reveal_after = 2.5

--- The winner is announced in the middle, and then moves up to make room for the scoreboard.
function panels.result()
  local announce = motion.once {
    scale = { { 0, 0.2 }, { 0.4, 1.35, "back" }, { reveal_after - 0.4, 1.35 }, { reveal_after, 1 } },
    y = { { 0, -230 }, { reveal_after - 0.4, -230 }, { reveal_after, 0 } },
  }
  local function cup(x) return w.icon { icon = "trophy", size = 76, at = { x, 66 } } end
  return w.dimmer {
    name = "Result", active = false,
    components = {
      { "WhenShown", delay = reveal_after, calls = { { show = ref "Return" } } },
      { "SoundSource", sound = "ui/reward", playWhenShown = true },
    },
    w.box {
      name = "Announcement", at = { 0, 286 }, size = { 560, 88 }, components = { w.frame("ribbon"), announce },
      w.label { name = "Winner", font = 46, min_font = 20, margin = { 44, 12 }, at = { 0, 3 } },
      w.box {
        name = "Wins", at = { 0, -64 }, size = { 560, 44 }, cup(-330), cup(330),
        w.label { text = words.wins, font = 32, colour = "gold" },
      },
    },
    w.button {
      name = "Return", active = false, text = common.menu, icon = "home", keys = "Return", at = { 0, -304 },
      size = { 320, 84 }, on_press = quit,
    },
  }
end

return panels
