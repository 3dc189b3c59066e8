-- The pick of a hero and of a car. Either leads back to the main screen.
local camp = require "prefabs.menus.camp"
local cards = require "prefabs.menus.cards"
local figure = require "prefabs.figure"
local garage = require "prefabs.heroes.garage"
local offers = require "prefabs.menus.offers"
local roster = require "prefabs.heroes.roster"
local screen = require "prefabs.menus.screen"
local w = require "prefabs.widgets"
local words = require "text.menu"

local last_story_hero = 12

local going_home = {
  "Selecthero", AK47Shoot = "guns/reload_rifle", source = ref "Navigation", Animscene = ref "Animscene",
  panelplayers = ref "PlayersSelect", BackPlayers = ref "BackPlayers", Ferstmenu = ref "Ferstmenu",
  Ferstbutton = ref "Firstbutton", buttontexnil = ref "Texnik", buttonhero = ref "Selectheros",
  buttonrevard = ref "RewardButton", Option = ref "Option", telec = ref "Monetsz",
  PanelStory = ref "PanelStory", Block = ref "Block",
}
-- The pick may have been reached through the arsenal, which hides the free rubies.
local go_home = { { call = "Select", kind = "Selecthero" }, { show = ref "Freerubins" } }

-- What the foot of a hero's picture says: "Select" on a hero of the story, and "Chosen" on the chosen one.
local function hero_labels(number)
  local function label(name, colour, active)
    return w.label { name = name, text = words[name], font = 21, colour = colour, active = active, anchor = "bottom",
      at = { 0, 14 }, size = { 190, 30 } }
  end
  return { select = number <= last_story_hero and label("choose", "good", true) or nil,
    chosen = label("chosen", "accent", false) }
end

-- Showing a hero's mark swaps the labels of every card.
local function mark_of(number, labels)
  local calls = {}
  for other, own in ipairs(labels) do
    if own.select then table.insert(calls, { [other == number and "hide" or "show"] = ref(own.select) }) end
    table.insert(calls, { [other == number and "show" or "hide"] = ref(own.chosen) })
  end
  return cards.mark(false, calls)
end

local function hero_card(number, hero, mark, labels)
  local in_story = number <= last_story_hero
  return cards.card {
    name = "Hero" .. number, title = hero.name, glow = not in_story and "#ffc23cd0" or nil, foot = offers.hero(number),
    picture = figure.build(hero.look, { holds = camp.gun_of(number), clip = figure.clips.idle, scale = 1.35 }),
    picture_at = { -22, -82 }, note = not in_story and { "Note", words.survival_only } or nil,
    w.box { name = "Owned", active = number == 1, cards.button({ "SelectCharacter", playerIndex = number }, {
      name = "Player" .. number, components = { going_home }, after = go_home,
      children = { labels.select or false, labels.chosen },
    }) },
    mark,
  }
end

local function heroes()
  local shelf, marks, labels = {}, {}, {}
  for number in ipairs(roster) do labels[number] = hero_labels(number) end
  for number, hero in ipairs(roster) do
    local mark = mark_of(number, labels)
    shelf[number], marks[number] = hero_card(number, hero, mark, labels[number]), ref(mark)
  end
  return w.box {
    name = "Heroes", components = { { "LoadCharacter", players = marks } },
    screen.heading(words.heroes), cards.shelf { carousel = "SwipeMenu", spacing = 24, padding = 56, children = shelf },
  }
end

local function car_page(number, car, tick, labels)
  return w.box {
    name = "Page" .. number, active = number == 1,
    w.box {
      name = "Model", size = 0, at = { -900, -36 }, components = { { "CarAnimation", finalPosition = { 0, -36 } } },
      { name = "Enlarged", scale = 1.5, children = { garage.model(number, roster[1].look) } },
    },
    w.label { text = car.name, font = 44, at = { -470, -232 }, size = { 260, 64 } },
    w.button {
      name = "Car" .. number, at = { 470, -232 }, size = { 260, 92 }, sound = false,
      components = { { "SelectCharacterCAR", playercarIndex = number }, going_home },
      on_press = { { call = "Select", kind = "SelectCharacterCAR" }, go_home },
      labels.select, labels.chosen, tick,
    },
  }
end

-- The chosen car's button says "Chosen", as the chosen hero's card does; showing a car's tick swaps the words on every
-- page.
local function car_labels()
  local function label(name, active)
    return w.label { name = name, text = words[name], font = 36, active = active, at = { 0, 4 }, margin = { 14, 8 } }
  end
  return { select = label("choose", true), chosen = label("chosen", false) }
end

local function cars()
  local pages, ticks, labels = {}, {}, {}
  for number in ipairs(garage) do labels[number] = car_labels() end
  for number, car in ipairs(garage) do
    local swaps = {}
    for other, own in ipairs(labels) do
      table.insert(swaps, { [other == number and "hide" or "show"] = ref(own.select) })
      table.insert(swaps, { [other == number and "show" or "hide"] = ref(own.chosen) })
    end
    local tick = w.icon {
      name = "Mark", icon = "tick", colour = w.colours.gold, size = 64, anchor = "top_right", at = { 18, 24 },
      components = { { "WhenShown", calls = swaps } },
    }
    pages[number], ticks[number] = car_page(number, car, tick, labels[number]), ref(tick)
  end
  local function arrow(name, icon, step)
    return w.round_button {
      name = name, icon = icon, size = 96, at = { 470 * step, 50 }, interactable = step > 0,
      keys = { step > 0 and "Right" or "Left" }, on_press = { { call = "ChageCar", on = ref "Cars", with = step } },
    }
  end
  return w.box {
    name = "Garage", active = false, components = { { "LoadCharacterCar", playerscar = ticks } },
    screen.heading(words.garage),
    w.image { picture = "ui/frames/glow", colour = "#5fd6ff60", size = { 900, 560 }, at = { 0, 60 } },
    w.image { picture = "menus/parts/turntable", at = { 0, -48 } },
    w.box {
      name = "Cars", children = pages,
      components = { { "CarSelect", previousButton = ref "Previous car", nextButton = ref "Next car" } },
    },
    arrow("Previous car", "left", -1), arrow("Next car", "right", 1),
    w.box { name = "Car upgrades", at = { 0, -232 }, size = { 620, 150 }, offers.car() },
  }
end

return screen.page { name = "PlayersSelect", heroes(), cars() }
