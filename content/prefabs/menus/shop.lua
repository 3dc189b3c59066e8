-- The wallet, the gold shop and the coin bonus.
local screen = require "prefabs.menus.screen"
local w = require "prefabs.widgets"
local words = require "text.menu"

return {
  pages = {
    screen.page { name = "Shopgold", title = words.shop },
    w.box { name = "Vopsorrubin", active = false },
  },
  wallet = w.box {
    name = "Wallet", anchor = "top_right", at = { -18, -16 }, size = { 480, 80 },
    w.box { name = "Freerubins", active = false },
  },
  popups = {
    screen.popup {
      name = "Panelvoprosrubin", size = { 700, 400 }, close = "HideVoprosRubin", w.box { name = "TextVoprosRubin" },
    },
    screen.popup {
      name = "Scrollmonets", title = words.bonus, size = { 700, 400 }, close = "HideMonetsx",
      w.box { name = "Monetsxtext" },
    },
  },
}
