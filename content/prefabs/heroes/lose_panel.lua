-- The panel that follows the player's death. The health script shows it, and its two buttons a little later.
local common = require "text.common"
local texts = require "text.player"
local widgets = require "prefabs.widgets"

local arrive = { length = 0.5, tracks = {
  ["."] = { alpha = { { 0, 0 }, { 0.3, 1 } } },
  Panel = { scale = { { 0, 0.6 }, { 0.5, 1, "back" } } },
} }

--- `restart` and `exit` are the calls of the buttons.
return function(restart, exit)
  return widgets.canvas { name = "Defeat", order = 20,
    widgets.dimmer { name = "PanelLose", active = false,
      components = {
        { "Group" }, { "Animator", clip = arrive }, { "SoundSource", sound = "music/lose", playWhenShown = true },
      },
      widgets.panel { size = { 660, 430 }, title = texts.failed,
        widgets.icon { icon = "skull", size = 120, at = { 0, 86 } },
        widgets.label { text = texts.advice, size = { 560, 76 }, at = { 0, -22 }, font = 26, bold = false,
          wrap = true },
        widgets.button { name = "Exit", active = false, text = common.menu, icon = "home", tone = "secondary",
          at = { -146, -130 }, on_press = exit },
        widgets.button { name = "Restart", active = false, text = common.restart, icon = "restart", keys = "Return",
          at = { 146, -130 }, on_press = restart },
      },
    },
  }
end
