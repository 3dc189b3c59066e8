-- The wallet, the gold shop, the free ruby and the coin bonus.
local menu_words = require "text.menu"
local motion = require "prefabs.menus.motion"
local placard = require "prefabs.menus.placard"
local profile = require "prefabs.menus.profile"
local screen = require "prefabs.menus.screen"
local till = require "prefabs.menus.till"
local treasure = require "prefabs.menus.treasure"
local w = require "prefabs.widgets"
local wares = require "prefabs.menus.wares"
local words = require "text.shop"

local function sold(ware, o)
  o.name = ware.button
  local button = till.button(ware, o)
  till.shop[ware.button] = ref(button)
  return button
end

local function coin_pack(pack, number)
  local first = wares.coin_packs[1]
  local extra = math.floor(100 * (pack.coins / pack.price.amount) / (first.coins / first.price.amount)) - 100
  return w.card {
    name = "Pack " .. number, size = { 330, 480 },
    w.label { text = words["pack_" .. number], font = 32, anchor = "top", at = { 0, -14 }, size = { 290, 46 } },
    w.well {
      anchor = "top", at = { 0, -66 }, size = { 302, 300 }, treasure.heap(pack.heap, { at = { 0, 32 }, light = 290 }),
      w.label { text = tostring(pack.coins), font = 48, colour = "gold", at = { 0, -108 }, size = { 280, 60 } },
      extra > 0 and treasure.sticker(("+%d%%"):format(extra), { -52, -38 }),
    },
    sold(pack, { size = { 302, 88 }, anchor = "bottom", at = { 0, 14 } }),
  }
end

local function gold_shop()
  local packs = {}
  for number, pack in ipairs(wares.coin_packs) do packs[number] = coin_pack(pack, number) end
  return screen.page { name = "Shopgold", title = menu_words.shop, w.row { spacing = 32, packs } }
end

local function ruby_help()
  local ways = {}
  for i, way in ipairs { { "calendar", "daily" }, { "flag", "chapters" }, { "advert", "adverts" } } do
    ways[i] = w.well {
      size = { 740, 96 }, w.icon { icon = way[1], size = 64, anchor = "left", at = { 18, 0 } },
      w.label {
        text = words["rubies_" .. way[2]], bold = false, align = "left", wrap = true, size = { 620, 84 },
        at = { 44, 0 },
      },
    }
  end
  return screen.popup {
    name = "Panelvoprosrubin", title = words.rubies, size = { 820, 420 }, close = "HideVoprosRubin",
    w.column { name = "TextVoprosRubin", active = false, spacing = 12, at = { 0, -14 }, ways },
  }
end

local function coin_bonus()
  local buy = sold(wares.coin_bonus, { size = { 300, 88 }, at = { 150, -112 } })
  local running = w.box {
    name = "Running", active = false, size = { 400, 100 }, at = { 150, -112 },
    w.label { text = words.time_left, font = 24, colour = "faint", anchor = "top", size = { 380, 34 } },
    w.label { name = "Time left", font = 52, colour = "good", anchor = "bottom", size = { 380, 66 } },
  }
  -- It is out of the pop-up so that the bonus runs out whether or not the player looks.
  local bonus = { name = "Coin bonus", components = { {
    "BonusXXX", claimBtn = ref(buy), status = ref(running, "Time left"), rewards = { { Value = 2 } },
    whileClaimable = { ref(buy) }, whileWaiting = { ref(running), ref "Wallet/Doubled" },
  } } }
  till.shop.onMonetsX = { { call = "ClaimReward", on = ref(bonus) } }
  return { bonus, screen.popup {
    name = "Scrollmonets", title = words.double_coins, size = { 800, 420 }, close = "HideMonetsx",
    w.box { size = { 200, 200 }, at = { -220, -16 }, treasure.heap("sack", { scale = 1.1 }), treasure.sticker "×2" },
    w.label {
      name = "Monetsxtext", active = false, text = words.double_coins_about, font = 30, bold = false, wrap = true,
      size = { 400, 170 }, at = { 150, 46 },
    },
    buy, running,
  } }
end

local function free_ruby()
  local offer = w.icon_button {
    name = "Watch advert", icon = "advert", tone = "gold", size = 76,
    components = { motion.sway("rotation", -3, 3, 2) }, on_press = { { call = "ShowVideo", on = ref "Free ruby" } },
    w.icon { icon = "ruby", size = 40, anchor = "bottom_right", at = { 12, -8 } },
  }
  local player = treasure.fanfare({
    "RewardPlayer", button = ref(offer), showecran = ref(offer), predoxranitel = ref "Guard", lang = ref "Gratitude",
    Panelrevard = ref "Advert reward", cg1 = ref "Advert reward",
  }, "Advert reward")
  return w.box { name = "Freerubins", active = false, anchor = "left", size = 76, offer }, w.box {
    name = "Free ruby", components = { player },
    w.dimmer { name = "Guard", active = false, colour = "#00000000" },
    treasure.prize {
      name = "Advert reward", heap = "ruby", count = "+1",
      on_press = { till.call "Revardshowvideo", { call = "Hide", on = ref "Free ruby" } },
      w.label {
        name = "Gratitude", active = false, text = words.thanks_for_watching, font = 24, bold = false,
        size = { 440, 34 }, at = { 0, -104 },
      },
    },
  }
end

local free_ruby_button, free_ruby_popup = free_ruby()

local function purse(name, icon, x, width, extra)
  local amount = w.amount { name = name, icon = icon, anchor = "right", at = { x, 0 }, size = { width, 52 }, extra }
  till.shop[name] = ref(amount, "Value")
  return amount
end

for i, place in ipairs { "Location2", "Location3", "Chapter4" } do
  till.belongings["z" .. i], till.belongings["bl" .. i] = ref(place .. "/Cover"), ref(place)
end

return {
  pages = {
    gold_shop(),
    w.row {
      name = "Vopsorrubin", active = false, anchor = "bottom", at = { 0, 22 },
      w.button {
        name = "Ruby help", text = words.how_rubies, icon = "help", tone = "secondary", font = 28, size = { 420, 76 },
        sound = false, on_press = screen.go "VoprosRubin",
      },
      w.button {
        name = "Trailer", text = words.trailer, icon = "advert", tone = "secondary", font = 28, size = { 340, 76 },
        components = { { "Rewardlevel" } }, on_press = { { call = "ShowVideo" } },
      },
    },
  },
  wallet = w.box {
    name = "Wallet", anchor = "top_right", at = { -18, -16 }, size = { 480, 80 },
    free_ruby_button,
    purse("Coins", "coin", -182, 186, w.label {
      name = "Doubled", active = false, text = "×2", font = 24, colour = "good", anchor = "bottom_left",
      at = { 12, -16 }, size = { 44, 32 },
    }),
    purse("Rubins", "ruby", 0, 156, false),
  },
  popups = { ruby_help(), coin_bonus(), free_ruby_popup },
  -- These lie outside the menu's canvas.
  services = {
    till.object, profile.account(), profile.leaderboard(), w.canvas { name = "Adverts", order = 90, placard() },
    { name = "Second hero", components = { {
      "BuyGuns", BlockPlayer = ref "Hero2/Locked", UnlockPlayer = ref "Hero2/Owned", Tabl = ref "Hero2/Hint",
    } } },
  },
}
