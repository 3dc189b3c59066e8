-- Headquarters: a quick way into the story's missions, a gallery of the guns, and the choice of a companion.
local arsenal = require "prefabs.heroes.arsenal"
local camp = require "prefabs.menus.camp"
local cards = require "prefabs.menus.cards"
local figure = require "prefabs.figure"
local icons = require "prefabs.heroes.icons"
local places = require "prefabs.menus.places"
local screen = require "prefabs.menus.screen"
local tiles = require "prefabs.menus.tiles"
local w = require "prefabs.widgets"
local words = require "text.menu"

local function level_list()
  local levels = {}
  for number = 1, 38 do
    levels[number] = { LevelText = tostring(number), UnLocked = number == 1 and 1 or 0, IsInteractable = number == 1 }
  end
  local button, lock = tiles.mission { name = "Level", tag = "LevelButton", number = 1, size = { 80, 76 } }
  table.insert(button.components, { "LevelButton", LevelText = ref(button, "Label"), lock = ref(lock) })
  local cover = w.dimmer {
    name = "Quick start cover", active = false, colour = "#00000000", places.cover("Cover", words.not_in_story),
    components = { { "Button" } },
  }
  return w.box {
    w.grid {
      name = "Level list", columns = 10, spacing = 9,
      components = { { "LevelManager", levelButton = button, Spacer = ref "Level list", LevelList = levels } },
    },
    cover, camp.story_check("Quick start check", ref(cover), ref(cover)),
  }
end

-- A touch fires the gun that is on show.
local function gallery()
  local models = {}
  for _, slot in ipairs { arsenal.second_slot, arsenal.first_slot } do
    for _, gun in ipairs(slot) do
      table.insert(models, w.box {
        name = gun.name, active = false, size = 0, icons.gun(gun, 480),
        components = { { "Buttongun", myFx = ref "Gallery", click = gun.sound } },
      })
    end
  end
  local function arrow(icon, x, handler)
    return w.round_button {
      name = handler, icon = icon, at = { x, 20 }, sound = false,
      components = { { "Buttonby", myFx = ref "Gallery", click = "guns/switch" } },
      on_press = { { call = "OnClick" }, { call = handler, on = ref "Gallery" } },
    }
  end
  return w.box {
    name = "Gallery", components = {
      { "SoundSource" }, { "ModelPreview", modelContainer = ref "Models", currentModelName = ref "Gun name" },
    },
    w.image { picture = "ui/frames/glow", colour = "#5fd6ff70", size = { 700, 340 }, at = { 0, 20 } },
    cards.floating(w.box { name = "Models", size = 0, at = { 0, 36 }, children = models }),
    w.label { name = "Gun name", font = 42, anchor = "bottom", at = { 0, 12 }, size = { 600, 60 } },
    w.box {
      name = "Trigger", size = { 560, 260 }, at = { 0, 30 }, components = { { "InputButton", input = "weapon1" } },
    },
    arrow("left", -390, "PrevModel"), arrow("right", 390, "NextModel"),
  }
end

-- A companion's button hides itself when it is chosen, and so uncovers a tick.
local function companions()
  local row, dismiss, fields, reset = {}, { "GEROONOFF" }, {}, { { call = "Select", on = ref "Companions" } }
  for i, companion in ipairs(camp.companions) do
    local button, model = "PlayerSelect" .. i + 1, ref("Ferstmenu/" .. companion.name)
    dismiss["Player" .. i], fields["Player" .. i + 1], fields[button] = model, model, ref(button)
    table.insert(reset, { show = ref(button) })
  end
  for i, companion in ipairs(camp.companions) do
    local choice = { "PlayerSelect", MenuIndex = i }
    for field, object in pairs(fields) do choice[field] = object end
    row[i] = w.card {
      size = { 250, 300 },
      w.label { text = companion.name, anchor = "top", at = { 0, -10 }, size = { 220, 40 } },
      figure.build(companion.look, { holds = companion.holds, position = { -14, -54 }, scale = 1.15 }),
      w.icon { icon = "tick", colour = w.colours.good, size = 64, anchor = "bottom", at = { 0, 20 } },
      w.button {
        name = "PlayerSelect" .. i + 1, text = words.choose, anchor = "bottom", at = { 0, 14 }, size = { 220, 72 },
        components = { choice }, on_press = { reset, { call = "Select" } },
      },
    }
  end
  return w.box {
    name = "Companions", components = { dismiss }, w.row { at = { 0, -24 }, children = row },
    w.label {
      text = words.companion_note, bold = false, font = 24, anchor = "top", at = { 0, -8 }, size = { 860, 40 },
    },
  }
end

local tabs = { { words.quick_start, level_list() }, { words.gallery, gallery() }, { words.companion, companions() } }

local pages, buttons = {}, {}
for i, tab in ipairs(tabs) do
  local x = (i - 2) * 304
  pages[i] = w.box {
    name = "Page" .. i,
    w.tab { text = tab[1], font = 27, tone = "accent", anchor = "top", at = { x, -62 }, size = { 296, 72 } },
    w.well { anchor = "bottom", at = { 0, 32 }, size = { 920, 396 }, tab[2] },
  }
end
for i, tab in ipairs(tabs) do
  buttons[i] = w.tab {
    name = "Tab" .. i, text = tab[1], font = 27, anchor = "top", at = { (i - 2) * 304, -62 }, size = { 296, 72 },
    on_press = screen.only(i, pages),
  }
end

-- Every page is shown at first, so that the companion is found when the menu opens.
return screen.popup {
  name = "staticinfo", title = words.headquarters, size = { 980, 560 }, close = "BackPlayers0",
  components = {
    screen.language_loader "staticinfo", { "WhenShown", delay = 0.1, calls = screen.only(1, pages) },
  },
  buttons, pages,
}
