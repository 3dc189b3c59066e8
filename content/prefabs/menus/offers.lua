-- What the shop offers in the foot of each card, 232 by 150 pixels: a meter, and under it a button.
local cards = require "prefabs.menus.cards"
local links = require "links"
local menu_words = require "text.menu"
local meters = require "prefabs.menus.meters"
local screen = require "prefabs.menus.screen"
local text = require "text"
local till = require "prefabs.menus.till"
local w = require "prefabs.widgets"
local wares = require "prefabs.menus.wares"
local words = require "text.shop"

local offers = {}

local shop, belongings = till.shop, till.belongings
local slot = { 0, -30 }

-- The padlock hangs on the button, so that both go together.
local function buy_button(ware, name)
  local gate = ware.price.gate
  return till.button(ware, { name = name, at = slot, w.box {
    name = "Foot", size = { cards.width, cards.foot }, at = { 0, -slot[2] }, cards.padlock(),
    gate and w.plate { name = "Gate", anchor = "top", pivot = "bottom", at = { 0, 46 }, size = { 212, 52 },
      w.label {
        text = text.format(ware.price.icon == "ruby" and words.needs_rubies or words.needs_coins, ware.price.amount,
          gate),
        font = 19,
        colour = "gold", wrap = true, margin = { 8, 4 },
      } } or false,
  } })
end

local function upgrade_button(upgrade, o)
  o = o or {}
  local button = till.button(upgrade, {
    name = upgrade.button or "Improve", upgrade = true, at = o.at or slot, size = o.size, components = o.components,
  })
  if upgrade.button then shop[upgrade.button] = ref(button) end
  return button
end

local function sell_bar(upgrade, object) shop["progressBox" .. upgrade.box] = ref(object) end

local function remark(row, name)
  return w.label { name = name, text = row, font = 22, colour = "faint", wrap = true, size = { 208, 68 }, at = slot }
end

local function hero_lock(hero, number)
  local card = "Hero" .. number
  if hero.price then
    local buy = buy_button(hero, "Locked")
    shop["BlockPlayer" .. hero.card], shop["UnlockPlayer" .. hero.card] = ref(buy), ref(card .. "/Owned")
    shop["heroupdate" .. number] = ref(card .. "/Upgrade")
    return buy
  end
  belongings[hero.link and "blockhero2" or "BlockPlayer" .. number] = ref(card .. "/Locked")
  belongings[hero.link and "hero2" or "UnlockPlayer" .. number] = ref(card .. "/Owned")
  belongings["linehero" .. number] = ref(card .. "/Hint")
  belongings["heroupdate" .. number] = ref(card .. "/Upgrade")
  return {
    w.box { name = "Locked", cards.padlock() },
    hero.link and w.button {
      name = "Hint", text = links.home_page == "" and menu_words.for_free or menu_words.follow_link, font = 22,
      tone = "accent", size = { 212, 72 }, at = slot,
      on_press = screen.go("UrlOpen", links.home_page),
    } or remark(text.format(menu_words.win_mission, hero.mission), "Hint"),
  }
end

function offers.hero(number)
  local hero = wares.heroes[number]
  local buttons = upgrade_button(hero.upgrade)
  local fields = { but = ref(buttons) }
  if hero.early then
    local early, late = upgrade_button(hero.early), buttons
    buttons = w.box { name = "Buttons", early, late }
    fields = { but = ref(early), but2 = ref(late), but3 = ref(buttons) }
  end
  local meter = meters.levels(hero.upgrade, "heart", fields)
  sell_bar(hero.upgrade, meter)
  return {
    meter, w.box { name = "Upgrade", active = number == 1, meters.maxed(slot), buttons },
    number > 1 and hero_lock(hero, number),
  }
end

--- `gun` is a row of prefabs.heroes.arsenal, and `select` the name of the button that chooses it.
function offers.gun(gun, select)
  local ware = wares.guns[gun.key]
  local bare = w.label { text = words.no_upgrades, font = 22, colour = "faint", size = { 208, 40 }, at = { 0, 40 } }
  if not ware then return bare end

  local buy, chooser = buy_button(ware, ware.buy), ref(("Card %s/%s"):format(select, select))
  shop[ware.buy], shop[ware.select] = ref(buy), chooser
  belongings[ware.buy], belongings[ware.select] = chooser, ref(buy)
  if not ware.upgrade then return { bare, buy } end

  local meter, bar = meters.steps(ware.upgrade, "menus/treasure/magazine")
  local button = upgrade_button(ware.upgrade)
  local row = w.box { name = "Upgrade", active = false, meters.maxed(slot), button }
  bar.but = ref(button)
  table.insert(meter.components, bar)
  sell_bar(ware.upgrade, meter)
  shop[ware.row] = ref(row)
  belongings[ware.row == "UpdateScorpions" and "UpdateScorpi" or ware.row] = ref(row)
  return { meter, row, buy }
end

local stat_icons = { medkit = "heart", rockets = "bolt", missiles = "bolt", napalm = "bolt" }
local gains = { shield = words.longer, mine = words.wider }

--- "medkit", "rockets", "shield", "mine" or "napalm".
function offers.skill(name)
  local skill = wares.skills[name]
  local button, buy = upgrade_button(skill.upgrade), skill.price and buy_button(skill, skill.buy)
  local meter = meters.levels(skill.upgrade, stat_icons[name], { but = ref(button) })
  sell_bar(skill.upgrade, meter)
  if buy then shop[skill.buy], shop[skill.select] = ref(buy), ref("Panelsckill/" .. skill.select) end
  return {
    meter, meters.maxed(slot), button, buy or false,
    gains[name] and w.label { text = gains[name], font = 19, align = "left", size = { 116, 34 }, at = { -46, 53 } }
      or false,
  }
end

-- These bars sit on their own buttons.
local function carried(upgrade, icon)
  local meter, bar = meters.steps(upgrade, icon)
  local button = upgrade_button(upgrade, { components = { bar } })
  bar.but = ref(button)
  sell_bar(upgrade, button)
  return { meter, meters.maxed(slot), button }
end

--- "medkit", "rockets" or "missiles".
function offers.item(name) return carried(wares.items[name], stat_icons[name]) end

function offers.grenades() return carried(wares.grenades, "weapons/shots/grenade") end

--- Below the car in the garage, 620 by 150 pixels. All five cars share what is bought here.
function offers.car()
  local place = { 194, 0 }
  local button = upgrade_button(wares.car, { at = place, size = { 200, 80 } })
  local bar, lines = { wares.car.kind, but = ref(button), statLabels = {} }, {}
  for i, stat in ipairs { { "heart", "fillBg" }, { "bolt", "fillBg2" }, { "menus/treasure/magazine", "fillBg3" } } do
    lines[i] = w.box {
      name = "Line", at = { 0, 84 - 42 * i }, size = 0, meters.stat(stat[1], { -292, 0 }),
      meters.track { width = 250, at = { -50, 0 }, span = { 0, 0.6 } },
    }
    bar[stat[2]], bar.statLabels[i] = ref(lines[i], "Fill"), ref(lines[i], "Stat")
  end
  local meter = w.card {
    name = "Meter", lines, meters.maxed(place), button,
    components = { bar, { "Car2update" }, { "Car3update" }, { "Car4update" }, { "Car5update" } },
  }
  sell_bar(wares.car, meter)
  return meter
end

--- The rubies that wait at the end of place 1 to 7: a strip of 260 by 44 pixels on its card.
function offers.prize(place)
  local prize = wares.prizes[place]
  local function ruby(x, y, size, rotation)
    return w.icon { icon = "ruby", size = size, anchor = "right", pivot = "centre", at = { x, y }, rotation = rotation }
  end
  local marks = {
    w.plate { anchor = "right", size = { 116, 44 } }, ruby(-126, -4, 32, 20), ruby(-88, -4, 32, -20), ruby(-107, 2, 46),
    w.label { text = tostring(prize.rubies), anchor = "right", at = { -8, 0 }, size = { 62, 40 } },
  }
  for i, mark in ipairs(marks) do shop["reward" .. prize.mark + i - 1] = ref(mark) end
  return marks
end

return offers
