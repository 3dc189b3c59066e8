-- Every widget of the game's style on one screen.
local text = require "text"
local texts = require "text.common"
local widgets = require "prefabs.widgets"

local icons = {}
for name in ([[back next left right up close plus tick pause play skip restart home gear sound sound_off music music_off
  lock coin ruby star star_empty heart skull shield bolt cart trophy gift globe info help advert clock calendar person
  people chat send copy chart target flag wrench controls exit bin offline]]):gmatch("%S+") do
  icons[#icons + 1] = widgets.icon { icon = name, size = 44 }
end

local missions = {}
for number = 1, 8 do
  missions[number] = widgets.touch_area { name = "Mission" .. number, size = { 0, 76 }, stretch = "x",
    interactable = number < 3,
    widgets.card {
      widgets.label { text = text.format(texts.mission, number), align = "left", margin = { 22, 0 } },
      widgets.icon { icon = number < 3 and "star" or "lock", anchor = "right", at = { -16, 2 } },
      number == 2 and widgets.chosen { margin = -4 },
    },
  }
end

local settings = widgets.panel { size = { 440, 470 }, anchor = "top_left", at = { 16, -44 }, title = texts.settings,
  widgets.column { at = { 0, -12 }, spacing = 6,
    widgets.toggle { text = texts.sound, on = true },
    widgets.toggle { text = texts.music },
    widgets.field { text = "Игрок <1>", placeholder = texts.menu, size = { 340, 64 } },
    widgets.bar { value = 0.7, size = { 340, 26 } },
    widgets.bar { value = 0.3, size = { 340, 26 }, tone = "gold" },
    widgets.button { text = texts.resume, icon = "play", size = { 340, 80 } },
  },
  widgets.round_button { icon = "close", tone = "danger", anchor = "top_right", at = { 22, 22 } },
}

local buttons = widgets.column { anchor = "top", at = { 40, -16 }, spacing = 10,
  widgets.row { widgets.amount { icon = "coin", text = "12450" }, widgets.amount { icon = "ruby", text = "38" } },
  widgets.row { spacing = 4, widgets.tab { text = texts.play, tone = "accent", size = { 180, 64 } },
    widgets.tab { text = texts.menu, size = { 180, 64 } } },
  widgets.row { widgets.button { text = "400", icon = "coin", tone = "gold", size = { 175, 76 } },
    widgets.button { text = texts.cancel, tone = "danger", size = { 175, 76 } } },
  widgets.row { widgets.button { text = texts.restart, tone = "secondary", size = { 175, 76 } },
    widgets.button { text = texts.next, interactable = false, size = { 175, 76 } } },
  widgets.row { widgets.icon_button { icon = "home" }, widgets.icon_button { icon = "advert", tone = "gold" },
    widgets.round_button { icon = "back" }, widgets.round_button { icon = "play", tone = "primary" } },
  widgets.plate { size = { 366, 100 },
    widgets.image { picture = "ui/icons/clock", fill = 0.7, fill_mode = "radial", anchor = "left", at = { 10, 0 } },
    widgets.label { bold = false, wrap = true, align = "left", font = 22, margin = { 46, 8 }, at = { 36, 0 },
      text = "A long line wraps at its spaces, and <color=#ffd35a>a part of it</color> may have another colour." },
  },
}

return {
  objects = {
    { tag = "MainCamera", components = { { "Camera", background = "#6a4a72" } } },
    widgets.canvas {
      settings,
      buttons,
      widgets.well { size = { 350, 500 }, anchor = "top_right", at = { -20, -16 },
        widgets.scroll_list { margin = 5, children = missions },
      },
      widgets.panel { size = { 1248, 170 }, anchor = "bottom", at = { 0, 12 },
        widgets.grid { columns = 25, spacing = 3, at = { 0, 2 }, children = icons },
      },
    },
  },
}
