-- The online mode's part of the main menu. Its screens are in prefabs/match/menu.
local connector = require "prefabs.match.connector"
local hub = require "prefabs.match.menu.hub"
local picker = require "prefabs.match.menu.picker"
local rooms = require "prefabs.match.menu.rooms"

local online = { name = "Online", components = {
  connector {
    findingMatchPanel = ref "Finding", ButtonPvp = ref "Quick match", Noinet = ref "Offline",
    buttonsignvxod = ref "Arena sign in", buttonsignid = ref "Arena account", UserNames = ref "Arena account",
  },
  {
    "SampleMainMenu", playerNameInput = ref "Profile/Nickname", findingMatchPanel = ref "Finding",
    matchmakingPlayerCountText = ref "Finding/Found", loadingPanel = ref "Busy",
    messagePopupObj = ref "Online message", messagePopupText = ref "Online message/Words",
    characterSelectionPanel = ref "Fighter picker", characterIconPresenter = ref "Chosen fighter/Icon",
  },
  picker.selector(),
} }

return {
  pages = { online, rooms.browser(), picker.stores(), hub.page(), picker.wardrobe() },
  popups = { rooms.popup(), hub.rules(), picker.popup(), hub.finding(), hub.busy(), hub.message() },
}
