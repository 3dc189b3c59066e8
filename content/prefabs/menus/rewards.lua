-- The calendar of daily rubies.
local motion = require "prefabs.menus.motion"
local screen = require "prefabs.menus.screen"
local text = require "text"
local treasure = require "prefabs.menus.treasure"
local w = require "prefabs.widgets"
local words = require "text.rewards"

local rubies = { 10, 15, 20, 25, 30, 40, 50, 60, 75, 100 }

local function day()
  local translations = {}
  for i = 2, #text.languages do translations[i - 1] = ref(text.languages[i]) end
  return w.box {
    name = "Day", size = { 164, 164 },
    components = { {
      "RewardPref", block = ref "Other day", unlock = ref "Next day", taken = ref "Taken", rewardValue = ref "Value",
      dayText = ref(text.languages[1]), translatedDayTexts = translations,
    } },
    w.card { name = "Other day" },
    w.box {
      name = "Next day", active = false, components = { w.frame("button", "gold") },
      w.image { picture = "menus/treasure/rays", size = 170, at = { 0, 2 }, components = { motion.spin(16) } },
    },
    w.label { text = words.day, font = 24, anchor = "top", at = { 0, -8 }, size = { 140, 34 } },
    w.icon { icon = "ruby", size = 72, at = { 0, 4 } },
    w.label { name = "Value", font = 32, anchor = "bottom", at = { 0, 12 }, size = { 140, 40 } },
    w.plate { name = "Taken", active = false, w.icon { icon = "tick", colour = w.colours.good, size = 84 } },
  }
end

local claim = w.button {
  name = "Claim", text = words.claim, icon = "gift", size = { 320, 88 }, anchor = "bottom", at = { 0, 30 },
  keys = "Return", sound = false, on_press = { { call = "ClaimReward", on = ref "Calendar" } },
}

local waiting = w.box {
  name = "Waiting", active = false, size = { 420, 92 }, anchor = "bottom", at = { 0, 28 },
  w.label { text = words.next_in, font = 24, colour = "faint", anchor = "top", size = { 400, 32 } },
  w.label { name = "Countdown", font = 48, colour = "gold", anchor = "bottom", size = { 400, 60 } },
}

local rewards = {}
for i, value in ipairs(rubies) do rewards[i] = { Value = value, Type = "Rubins" } end

-- The calendar runs while its panel is hidden, to light the button of the main screen.
return w.box {
  name = "Calendar",
  components = { {
    "Days", claimBtn = ref(claim), status = ref "Countdown", rewardPref = day(), rewardGrid = ref "Days",
    rewards = rewards, whileClaimable = { ref(claim), ref "RewardButton/Due" }, whileWaiting = { ref(waiting) },
  } },
  w.dimmer { name = "MenuReward", active = false, w.panel {
    title = words.daily, size = { 960, 590 }, at = { 0, -26 },
    components = { motion.once { scale = { { 0, 0.6 }, { 0.4, 1, "back" } } } },
    w.grid { name = "Days", columns = 5, spacing = 14, anchor = "top", at = { 0, -66 } },
    w.label {
      text = words.keep_streak, font = 23, bold = false, colour = "faint", size = { 860, 34 }, at = { 0, -140 },
    },
    claim, waiting, screen.cross(screen.go "ExitReward"),
  } },
  treasure.prize {
    name = "Claimed", button = require("text.common").ok, on_press = { { call = "Hide", on = ref "Claimed" } },
    components = { treasure.fanfare({ "Vspl", RewardValue = ref "Count", cg = ref "Claimed" }, "Claimed") },
  },
}
