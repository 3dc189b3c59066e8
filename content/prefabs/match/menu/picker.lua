-- The choice of a fighter, and the wardrobe that shows it.
local figure = require "prefabs.figure"
local fighters = require "prefabs.match.fighters"
local screen = require "prefabs.menus.screen"
local w = require "prefabs.widgets"
local words = require "text.match"

local picker = {}

local function stat(name, icon, y, least, most)
  local segments, images = {}, {}
  for number = 1, 6 do
    segments[number] = w.image { picture = "match/segments/empty", anchor = "left", at = { 14 + number * 25, 0 } }
    images[number] = ref(segments[number])
  end
  return w.box {
    name = name, at = { 0, y }, size = { 196, 34 }, w.icon { icon = icon, size = 34, anchor = "left" }, segments,
    components = { {
      "Fillbar", minValue = least, maxValue = most, images = images,
      filled = "match/segments/filled", half = "match/segments/half", empty = "match/segments/empty",
    } },
  }
end

local card = w.touch_area {
  name = "Fighter card", size = { 228, 440 }, on_press = { { call = "Select" } },
  components = { w.frame("card"), {
    "CharacterSelectorItem", nameText = ref "Name", icon = ref "Portrait", startingWeaponIcon = ref "Gun",
    hp = ref "Health", ms = ref "Speed", chosenMark = ref "Chosen",
  } },
  w.label { name = "Name", font = 32, anchor = "top", at = { 0, -12 }, size = { 200, 46 } },
  w.image { picture = "ui/frames/glow", colour = "#5fd6ff80", at = { 0, 72 }, size = 210 },
  w.icon { name = "Portrait", icon = fighters.list[1].icon, at = { 0, 72 }, size = 164 },
  stat("Health", "heart", -44, 20, 140), stat("Speed", "bolt", -86, 70, 150),
  w.well {
    anchor = "bottom", at = { 0, 20 }, size = { 196, 80 },
    w.image { picture = "ui/frames/glow", colour = "#b9cdeeb0", size = { 190, 76 } },
    w.icon { name = "Gun", icon = "weapons/guns/p2000", size = { 150, 54 } },
  },
  w.chosen { margin = -6 },
}

--- The calls that open the choice.
function picker.open()
  return { { show = ref "Fighter picker" }, { call = "Refresh", on = ref "Online" } }
end

function picker.popup()
  return w.dimmer { name = "Fighter picker", active = false, w.panel {
    title = words.choose_fighter, size = { math.min(1200, #fighters.list * 240 + 70), 560 }, at = { 0, -24 },
    w.scroll_list { direction = "horizontal", content_name = "Fighter cards", margin = { 24, 40 }, at = { 0, -14 } },
    screen.cross { { hide = ref "Fighter picker" } },
  } }
end

function picker.selector()
  return {
    "CharacterSelector", characters = fighters.list, mainMenu = ref "Online", content = ref "Fighter cards",
    card = card, onSelected = { { hide = ref "Mirror" }, { show = ref "Mirror" } },
  }
end

local hats = {}
for number, hat in ipairs {
  { "helmet", "#6f8f4a" }, { "beret", "#b9493f" }, { "stetson", "#94663c" }, { "fur_hat", "#8a8490" },
  { "flight_helmet", "#dfe9f4" }, { "horned_helmet", "#6d7889" }, { "peaked_cap", "#46587a" },
  { "bush_hat", "#d6aa68" }, { "night_helmet", "#4a5340" }, { "beanie", "#e2b23e" },
} do
  hats[number] = { itemType = "Hat", icon = figure.pictures { headgear = hat[1], hat = hat[2] }.headgear }
end

--- Two objects, which the scene keeps shown.
function picker.stores()
  local owned = { table.unpack(hats) }
  owned[#hats + 1], owned[#hats + 2] = {}, {}
  return {
    { name = "Inventory", components = { { "SampleInventory", items = owned } } },
    { name = "Item database", components = { { "ItemDatabase", hats = hats } } },
  }
end

function picker.wardrobe()
  local slot = w.card {
    name = "Slot", size = { 152, 132 }, components = {
      { "InventorySlot", iconImage = ref "Icon" }, { "Refusal", sound = "ui/tap", note = "Hats on show" },
    },
    w.icon { icon = hats[1].icon, size = { 112, 92 }, at = { 0, 2 } },
  }
  return screen.page {
    name = "PlayersSelect2", title = words.wardrobe,
    components = { {
      "CharacterCustomizer", fighter = require "prefabs.match.fighter", playerPreviewHandler = ref "Stand",
      slot = slot, slotHandler = ref "Hats",
    } },
    { name = "Mirror", components = { { "WhenShown", calls = { { call = "Open", on = ref "PlayersSelect2" } } } } },
    w.row {
      at = { 0, -48 },
      w.panel {
        size = { 460, 560 },
        w.image { picture = "ui/frames/glow", colour = "#5fd6ff80", at = { 0, 50 }, size = 420 },
        w.image { picture = "ui/frames/glow", colour = "#000000", at = { 0, -124 }, size = { 300, 50 } },
        w.box { name = "Stand", at = { -14, -124 }, size = 0, scale = 2.7 },
        w.button {
          name = "Change fighter", text = words.choose_fighter, tone = "accent", font = 28, anchor = "bottom_left",
          at = { 30, 30 }, size = { 308, 80 }, on_press = picker.open(),
        },
        w.icon_button {
          name = "Vopsorpvp", active = false, icon = "help", anchor = "bottom_right", at = { -30, 30 }, size = 80,
          sound = false, on_press = screen.go "VoprosPVP",
        },
      },
      w.panel {
        size = { 730, 560 },
        w.label { text = words.hats, font = 34, anchor = "top", at = { 0, -28 }, size = { 640, 50 } },
        w.grid { name = "Hats", columns = 4, spacing = 12, at = { 0, -30 } },
      },
    },
  }
end

return picker
