-- The chapters and locations, their pages of missions, and the loading screen that leads into a mission.
local cards = require "prefabs.menus.cards"
local common = require "text.common"
local loading = require "prefabs.menus.loading"
local offers = require "prefabs.menus.offers"
local places = require "prefabs.menus.places"
local scenes = require "scenes.index"
local screen = require "prefabs.menus.screen"
local text = require "text"
local tiles = require "prefabs.menus.tiles"
local w = require "prefabs.widgets"
local words = require "text.menu"

-- All missions share one loading screen, on which each shows its own lines.
local numbers, subtitles, tips, starters = {}, {}, {}, {}
for number = 1, 38 do numbers[number] = loading.title(text.format(common.mission, number), false) end
for number = 1, loading.tips do tips[number] = loading.tip(number, false) end
local loading_screen = w.canvas {
  name = "Mission loading", active = false, order = 100, children = { loading.picture(), numbers, subtitles, tips },
}

local function starter(scene, number, subtitle)
  local calls = {}
  for i, shown in ipairs { loading_screen, numbers[number], subtitle, tips[number % #tips + 1] } do
    calls[i] = { show = ref(shown) }
  end
  local object = { name = "Start " .. scene, active = false, components = {
    loading.loader(scenes.way_in[scene], loading_screen), { "WhenShown", calls = calls },
  } }
  table.insert(starters, object)
  return object
end

-- A mission is won when the next one is open, so a padlock takes away the star before it.
local function tile(number, is_last, grid, star_before)
  local badge = w.icon {
    name = "Badge", icon = is_last and "skull" or "star", size = 50, anchor = "top_right", at = { 12, 14 },
  }
  local button, lock = tiles.mission {
    name = "Mission" .. number, number = number, tone = is_last and "danger" or "primary", size = { 146, 120 },
    on_press = { { call = "Mission" .. number, on = ref(grid) } },
  }
  if star_before then table.insert(lock.components, { "WhenShown", calls = { { hide = ref(star_before) } } }) end
  return w.box { name = "Tile", size = { 150, 124 }, button, badge }, button, lock, badge
end

-- Makes the page of a place, and enters its missions in the `grid` object's component.
local function page(place, name, grid, scene_prefix)
  local select, tiles, star = grid.components[1], {}, nil
  local subtitle = loading.subtitle(place.title, false)
  table.insert(subtitles, subtitle)
  for number = place.first, place.last do
    local whole, button, lock, badge = tile(number, number == place.last, grid, star)
    star = badge
    table.insert(tiles, whole)
    select["lev" .. number] = ref(starter(scene_prefix .. number, number, subtitle))
    if number > 1 then
      table.insert(select.MissionsImage, ref(whole))
      table.insert(select.MissionsButtons, ref(button))
      table.insert(select.MissionsLockImage, ref(lock))
    end
  end
  return w.box {
    name = name, active = false,
    places.view(place, { width = 1900, scale = 1.15, count = 7, ground = 70 }), screen.heading(place.title),
    w.grid { at = { 0, -20 }, columns = #tiles == 8 and 4 or 5, spacing = 30, children = tiles },
  }
end

local function grid(kind)
  return { name = kind, components = { {
    kind, MissionsImage = {}, MissionsLockImage = {}, MissionsButtons = {},
    background1 = ref "Camp", background2 = ref "Menu",
  } } }
end

local function card(place, name, handler, prize)
  local locked = place.opens_after ~= nil
  return places.card(place, {
    name = name, title = place.title, note = text.format(words.missions_from_to, place.first, place.last),
    locked = locked, refused = locked and places.gate_note(place.opens_after) or nil, on_press = screen.go(handler),
    w.box { name = "Prize", anchor = "top", at = { 0, -20 }, size = { 260, 44 }, offers.prize(prize) },
    locked and places.cover("Cover", text.format(words.win_mission, place.opens_after)),
  })
end

local grids, pages, chapters, locations = { grid "MissionSelect" }, {}, {}, {}
for i, place in ipairs(places.story) do
  table.insert(pages, page(place, "MissionPanel" .. i, grids[1], "Level"))
  chapters[i] = card(place, "Chapter" .. i, "Missionbutton" .. i, i)
end
for i, place in ipairs(places.survival) do
  grids[i + 1] = grid("MissionServivalSelect" .. i)
  table.insert(pages, page(place, "MissionServival" .. i, grids[i + 1], ("Survival%d_"):format(i)))
  locations[i] = card(place, "Location" .. i, "MissionServival0" .. i, #places.story + i)
end

return {
  pages = {
    screen.page {
      name = "ScrollLevel", title = words.story,
      cards.shelf { carousel = "SwipeMenu2", spacing = 52, padding = 70, children = chapters },
    },
    screen.page { name = "ScrollServivalLevel", title = words.survival, w.row {
      at = { 0, -40 }, spacing = 32, scale = 1.15, children = locations,
    } },
    w.box { name = "Panellevel", active = false, children = pages },
  },
  -- These lie outside the menu, which is hidden when a mission starts.
  starting = { name = "Missions", children = { grids, starters, loading_screen } },
}
