-- The way into an online match.
local screen = require "prefabs.menus.screen"
local w = require "prefabs.widgets"
local words = require "text.menu"

return {
  pages = {
    screen.page { name = "ScrollPVPLevel", title = words.arena },
    screen.page { name = "PlayersSelect2" },
    w.box { name = "Vopsorpvp", active = false },
  },
  popups = {
    screen.popup {
      name = "ScrollselectCustomGames", size = { 900, 560 }, close = "BackCustomGames",
      w.box { name = "onemenu" }, w.box { name = "twomenu" }, w.box { name = "tremenu" },
    },
    screen.popup {
      name = "Panelvoprospvp", size = { 700, 400 }, close = "HideVoprosPVP", w.box { name = "TextVoprosPVP" },
    },
  },
}
