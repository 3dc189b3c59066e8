-- The arsenal: a slot for each thing that the hero takes along, and a shelf of cards behind each slot.
local arsenal = require "prefabs.heroes.arsenal"
local camp = require "prefabs.menus.camp"
local cards = require "prefabs.menus.cards"
local icons = require "prefabs.heroes.icons"
local offers = require "prefabs.menus.offers"
local screen = require "prefabs.menus.screen"
local w = require "prefabs.widgets"
local words = require "text.menu"

-- An option has a `title`, a `note` and the name of that `label`, a `picture(width)` and a `foot`. One that can be
-- chosen also has the name of its `button` and the field of its `mark`, and may be `locked` or `hidden` until bought.

local function guns(rows, details)
  local options = {}
  for i, gun in ipairs(rows) do
    local button, note, label = table.unpack(details[i])
    local for_sale = not details[i].free
    options[i] = {
      title = gun.name, note = words[note .. "_note"], label = label, button = button, mark = details[i].mark or button,
      locked = for_sale, foot = offers.gun(gun, button), picture = function(width) return icons.gun(gun, width) end,
    }
  end
  return options
end

local pictures = {
  medkit = "hud/controls/medkit", shield = "hud/controls/shield", rockets = "weapons/shots/rocket",
  missiles = "weapons/shots/missile", mine = "weapons/shots/mine", napalm = "weapons/shots/napalm",
  grenades = "weapons/shots/grenade",
}

local function icon(picture)
  return function(width) return w.icon { icon = picture, size = { width * 0.8, width * 0.56 } } end
end

local function gear(name, label, foot, button, hidden)
  return {
    title = words[name], note = words[name .. "_note"], label = label, picture = icon(pictures[name]), foot = foot,
    button = button, mark = button, hidden = hidden,
  }
end

local function item(name, label, button) return gear(name, label, offers.item(name), button) end
local function skill(name, label, button) return gear(name, label, offers.skill(name), button, name ~= "medkit") end

local function emote(number, name, button)
  local bubbles = {}
  for i in ipairs(camp.emotes) do bubbles[i] = "Speech/Emote" .. i end
  return {
    title = words[name], note = words.emote_note, picture = icon(camp.emotes[number]), button = button,
    mark = "SelectEmote" .. number, when_chosen = screen.only(number, bubbles),
  }
end

-- `choice` is the kind of the buttons and the field of their index; `place` is that of the slot.
local shelves = {
  { title = words.first_gun, panel = "PanelOneguns", open = "Oneguns", close = "HideOneguns", image = "ImageOneguns",
    choice = { "SelectOneGun", "onegunIndex" }, place = { -165, 150, 318 }, options = guns(arsenal.first_slot, {
      { "HKP2000", "twin", free = true }, { "DesertEagle", "pistol", "TexUpdateDesertEagle" },
      { "GoldEagle", "pistol", mark = "GoldDesertEagle" }, { "Remington", "shotgun", "TexUpdateRemington" },
      { "Benelly", "shotgun", "TexUpdateBenelly" }, { "Scorpion", "twin", "TexUpdateScorpioci" },
      { "Fiveseven", "pistol", mark = "FiveSeven", free = true },
    }) },
  { title = words.second_gun, panel = "PanelTwoguns", open = "Twoguns", close = "HideTwoguns", image = "ImageTwoguns",
    choice = { "SelectTwoGun", "twogunIndex" }, place = { 165, 150, 318 }, options = guns(arsenal.second_slot, {
      { "Compactxm8", "rifle", free = true }, { "Mp5", "compact", "TexUpdateMP5" },
      { "Asval", "rifle", "TexUpdateASVAL" },
      { "Akms", "rifle", "TexUpdateAKMS" }, { "Scar", "rifle", "TexUpdateSCAR" }, { "M4a1", "rifle", "TexUpdateM4a1" },
      { "Ak74", "rifle", "TexUpdateAK47" }, { "Minigun", "heavy" }, { "Uzi", "compact" },
    }) },
  { title = words.knife, panel = "PanelKnightsguns", open = "Knightsguns", close = "HideKnightsguns",
    place = { -220, -14, 208 }, options = { {
      title = words.knife, note = words.knife_note,
      picture = function(width) return icons.gun(arsenal.Knite, width) end,
    } } },
  { title = words.grenades, panel = "Panelarmguns", open = "Armguns", close = "HideArmguns", place = { 0, -14, 208 },
    options = { gear("grenades", "TexUpdateGrenate", offers.grenades()) } },
  { title = words.extra_item, panel = "PanelHealthguns", open = "Healthguns", close = "HideHealthguns",
    choice = { "SelectDopGun", "dopgunIndex" }, place = { 220, -14, 208 }, options = {
      item("medkit", "TexUpdateHealth", "aptecha"), item("rockets", "TexUpdateRockets", "rocket"),
      item("missiles", "TexUpdateMisspleRockets", "misslerocket"),
    } },
  { title = words.car_skill, panel = "Panelsckill", open = "Sckills", close = "HideSckill",
    choice = { "SelectSckills", "sckillIndex" }, place = { -165, -178, 318 }, options = {
      skill("medkit", "TexUpdatemedkit", "SelectMedkit"), skill("rockets", "TexUpdaterocket", "SelectRockets"),
      skill("shield", "TextUpdateShield", "SelectShield"), skill("mine", "TexUpdateMina", "SelectMina"),
      skill("napalm", "TexUpdateNapalm", "SelectNapalm"),
    } },
  { title = words.emote, panel = "Panelemote", open = "Emote", close = "HideEmote",
    choice = { "SelectEmote", "sckillIndex" }, place = { 165, -178, 318 }, options = {
      emote(1, "love", "SelectOneEmote"), emote(2, "glory", "SelectTwoEmote"), emote(3, "menace", "SelectTreeEmote"),
    } },
}

local function slot(shelf, previews)
  local x, y, width = table.unpack(shelf.place)
  return w.touch_area {
    name = shelf.open, at = { x, y }, size = { width, 152 }, sound = false, on_press = screen.go(shelf.open),
    components = { w.frame("card") },
    w.image { picture = "ui/frames/glow", colour = "#bfeeff90", size = { width - 20, 130 }, at = { 0, 12 } },
    w.label { text = shelf.title, font = 24, anchor = "bottom", at = { 0, 12 }, size = { width - 24, 34 } },
    previews,
  }
end

-- Each mark, when it is shown, puts its option into the slot.
local function shelf_cards(shelf, previews)
  local marks, row = {}, {}
  for i, option in ipairs(shelf.options) do
    marks[i] = cards.mark(i == 1, { screen.only(i, previews), option.when_chosen or false })
  end
  for i, option in ipairs(shelf.options) do
    local choice = shelf.choice and { shelf.choice[1], [shelf.choice[2]] = i }
    for other, marked in ipairs(choice and shelf.options or {}) do choice[marked.mark] = ref(marks[other]) end
    row[i] = cards.card {
      name = "Card " .. (option.button or shelf.open), title = option.title, foot = option.foot,
      picture = cards.floating(option.picture(190)), note = { option.label or "Note", option.note },
      choice and cards.button(choice, {
        name = option.button, locked = option.locked, active = not option.hidden, sound = "guns/switch",
      }) or false,
      marks[i],
    }
  end
  return row
end

local slots, panels = {}, {}
for i, shelf in ipairs(shelves) do
  local previews = {}
  for n, option in ipairs(shelf.options) do
    previews[n] = w.box { name = "Preview" .. n, active = n == 1, size = 0, at = { 0, 20 }, option.picture(160) }
  end
  slots[i] = slot(shelf, previews)
  panels[i] = screen.collapsed {
    name = shelf.panel, open = shelf.image ~= nil, screen.shade(), screen.heading(shelf.title),
    screen.back { handler = shelf.close },
    w.image { name = shelf.image, colour = "#0d0a1280", stretch = "x", size = 510, at = { 0, -44 } },
    cards.shelf { children = shelf_cards(shelf, previews), content_components = { { "CanvasGroup" } } },
  }
end

return w.box {
  name = "Selectguns", components = { screen.language_loader "Panelselectguns" },
  screen.collapsed { name = "Panelselectguns", w.panel {
    title = words.arsenal, anchor = "right", at = { -20, -54 }, size = { 710, 570 },
    w.box { name = "Elseselectguns", children = slots },
  } },
  panels,
}
