-- What the shop offers in the foot of each card, 232 by 150 pixels.
local cards = require "prefabs.menus.cards"
local links = require "links"
local screen = require "prefabs.menus.screen"
local text = require "text"
local w = require "prefabs.widgets"
local words = require "text.menu"

local offers = {}

local function locked() return w.box { name = "Locked", cards.padlock() } end

local function hint(hero)
  if hero == 2 then
    return w.button {
      name = "Hint", text = words.follow_link, font = 22, tone = "accent", size = { 208, 76 },
      on_press = screen.go("UrlOpen", links.home_page),
    }
  end
  local mission = ({ [5] = 10, [9] = 20 })[hero]
  return mission and w.label {
    name = "Hint", text = text.format(words.win_mission, mission), font = 22, wrap = true, margin = 16,
  } or false
end

function offers.hero(number)
  return { number > 1 and locked(), hint(number), w.box { name = "Upgrade", active = number == 1 } }
end

--- `gun` is a row of prefabs.heroes.arsenal.
function offers.gun(gun, for_sale) return { for_sale and locked() } end

--- "medkit", "rockets", "shield", "mine" or "napalm".
function offers.skill(name) return { name ~= "medkit" and locked() } end

--- "medkit", "rockets" or "missiles".
function offers.item(name) return {} end

function offers.grenades() return {} end

--- Below the car in the garage, 620 by 150 pixels.
function offers.car() return {} end

--- The rubies that wait at the end of place 1 to 7: a strip of 260 by 44 pixels on its card.
function offers.prize(place) return {} end

return offers
