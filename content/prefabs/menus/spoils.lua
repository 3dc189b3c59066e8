-- What a won mission pays and unlocks, for its win panel. `mission` has `number`, and `location` in survival.
local arsenal = require "prefabs.heroes.arsenal"
local figure = require "prefabs.figure"
local placard = require "prefabs.menus.placard"
local roster = require "prefabs.heroes.roster"
local text = require "text"
local treasure = require "prefabs.menus.treasure"
local w = require "prefabs.widgets"
local wares = require "prefabs.menus.wares"
local words = require "text.rewards"

local spoils = {}

local story_length, points = 38, 120

local function prize_of(mission)
  for number, prize in ipairs(wares.prizes) do
    if prize.location == mission.location and prize.mission == mission.number then return prize, number end
  end
end

local function badge(name, icon, amount, active, sticker)
  return w.well {
    name = name, active = active, size = { 236, 104 },
    w.icon { icon = icon, size = 84, anchor = "left", at = { 12, 0 } },
    w.label { text = "+" .. amount, font = 50, colour = "gold", size = { 130, 70 }, at = { 44, 2 } },
    sticker and treasure.sticker(sticker) or false,
  }
end

local function unlocks(mission)
  local prize = prize_of(mission) or {}
  local story = not mission.location
  local is_last = prize.mission and (not story or mission.number == story_length)
  local function call(handler, argument) return { call = handler, with = argument } end
  return { name = "Unlocks", components = {
    { story and "WinMission" or "WinServivalLocation" .. mission.location },
    story and { "Saver", LevelAmount = story_length },
    prize.opens and { "UnlockHeroLocation" } or false,
    { "WhenShown", calls = {
      prize.hero and call("Hero" .. prize.hero) or false, prize.opens and call(prize.opens) or false,
      call("UnlockNextMission", is_last and mission.number or mission.number + 1),
      story and call("SetScore", points),
    } },
  } }
end

--- The coins and the points, 520 by 150 pixels. Showing it pays them and opens the next mission.
function spoils.earnings(mission)
  local badges = w.row {
    name = "Earnings", scale = 0,
    components = { { "CanvasGroup", blocksInput = false }, {
      "Proverkareward2", cg1 = ref "Earnings", Panelreward = ref "Earnings",
      coin1 = ref "Coins", coin2 = ref "Double coins", coin3 = ref "Points",
    } },
    badge("Coins", "coin", 10), badge("Double coins", "coin", 20, false, "×2"),
    badge("Points", "trophy", points, false),
  }
  return { badges, unlocks(mission) }
end

local function news(prize)
  local hero = roster[prize.hero]
  local function line(words_of, y, icon)
    return w.box {
      size = { 400, 60 }, at = { 0, y }, w.icon { icon = icon, size = 44, anchor = "left", at = { 10, 0 } },
      w.label { text = words_of, font = 26, align = "left", anchor = "right", size = { 336, 56 } },
    }
  end
  return w.well {
    name = "News", size = { 420, 290 }, at = { 190, 36 },
    hero and figure.build(hero.look, {
      holds = arsenal.Scar, clip = figure.clips.idle, position = { -10, -20 }, scale = 1.15,
    }) or w.icon { icon = "flag", size = 150, at = { 0, 36 } },
    hero and line(text.format(words.new_hero, hero.name), -56, "person") or false,
    line(hero and words.new_location or words.last_chapter, -108, hero and "flag" or "tick"),
  }
end

local function prize_popup(prize, number)
  local popup = treasure.prize {
    name = "Prize", title = prize.location and words.location_done or words.chapter_done, count = "+" .. prize.rubies,
    width = prize.opens and 880,
    on_press = { { call = "Rubinlocation", on = ref "Location reward" }, { hide = ref "Unclaimed" } },
    prize.opens and news(prize) or false,
  }
  -- It lets the win panel play first, and is up before that offers its buttons.
  local arrival = w.box {
    name = "Arrival", active = false, popup,
    components = { { "Proverkareward", cg1 = ref(popup), Panelreward = ref(popup) } },
  }
  return w.box {
    name = "Location reward",
    components = { { "Rubinlocation" .. number, reward = ref "Unclaimed", panelreward = ref "Unclaimed" } },
    w.box {
      name = "Unclaimed", active = false, arrival,
      components = { { "WhenShown", delay = 2.8, calls = { { show = ref(arrival) } } } },
    },
  }
end

-- One advert in the middle of each later chapter, and of each survival location.
local function advert(mission)
  local due = mission.location and mission.number == 8 or not mission.location and mission.number % 10 == 5
    and mission.number > 10
  return due and w.box {
    name = "Break", components = { { "WhenShown", delay = 4.5, calls = { { show = ref "Placement" } } } },
    { name = "Placement", active = false, components = { { mission.location and "Reward0" or "NoReward0" } } },
    placard(),
  }
end

--- What comes up over the whole win panel: the prize of a last mission, or an advert.
function spoils.overlay(mission)
  local prize, number = prize_of(mission)
  return prize and prize_popup(prize, number) or advert(mission)
end

return spoils
