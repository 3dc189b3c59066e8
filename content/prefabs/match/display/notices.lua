-- What comes and goes during a match: the countdown, the kill feed, multikills, and the bars over the fighters.
local motion = require "prefabs.menus.motion"
local w = require "prefabs.widgets"
local words = require "text.match"

local notices = {}

-- Fades out over the last quarter of a second.
local function passing(seconds, track)
  track.alpha = { { 0, 1 }, { seconds - 0.25, 1 }, { seconds, 0 } }
  return { { "CanvasGroup" }, motion.once(track) }
end

notices.countdown = w.label {
  name = "Count", font = 150, colour = "gold", at = { 0, 130 }, size = { 900, 200 },
  components = { passing(0.95, { scale = { { 0, 1.8 }, { 0.22, 1, "out" } } }), { "Lifetime", seconds = 0.95 } },
}

-- It comes in from the middle of the screen, as the feed is at its edge.
notices.feed_line = w.label {
  name = "Feed line", font = 22, min_font = 11, align = "right", size = { 440, 30 },
  components = { passing(5, { x = { { 0, -60 }, { 0.2, 0, "out" } } }), { "Lifetime", seconds = 5 } },
}

function notices.multikill()
  return w.box {
    name = "Multikill", active = false, anchor = "top", pivot = "centre", at = { 0, -170 }, size = { 500, 76 },
    components = { w.frame("ribbon"), passing(2, { scale = { { 0, 0.2 }, { 0.3, 1, "back" } } }) },
    w.label { name = "Feat", font = 36, margin = { 40, 10 }, at = { 0, 3 } },
  }
end

function notices.waiting()
  return w.plate {
    name = "Waiting", at = { 0, 150 }, size = { 520, 76 },
    w.icon { icon = "clock", anchor = "left", at = { 18, 0 }, components = { motion.sway("alpha", 0.4, 1, 1) } },
    w.label { text = words.waiting, font = 32, margin = { 50, 8 }, at = { 28, 0 } },
  }
end

function notices.fallen()
  return w.plate {
    name = "Fallen", active = false, at = { 0, 120 }, size = { 400, 130 }, components = motion.appear(0.5),
    w.label { text = words.back_in, anchor = "top", at = { 0, -10 }, size = { 370, 40 } },
    w.icon { icon = "skull", size = 56, at = { -38, -22 } },
    w.label { name = "Seconds", font = 60, colour = "gold", at = { 32, -22 }, size = { 70, 76 } },
  }
end

local function gauge(name, y, width, height, colour, components)
  return w.image {
    name = name, colour = w.colours.ink, at = { 0, y }, size = { width, height }, components = components,
    w.image { name = "Fill", colour = colour, margin = 2 },
  }
end

notices.floating_bar = w.box {
  name = "Floating bar", size = { 0, 0 },
  components = { {
    "FloatingBar", yOffset = 5.6, nameTextColorOwner = w.colours.accent, playerNameText = ref "Name",
    hpBarObj = ref "Health", hpFill = ref "Health/Fill", shieldBarObj = ref "Shield", shieldFill = ref "Shield/Fill",
    rateOfFireIndicator = ref "Recharge",
  } },
  w.label { name = "Name", font = 18, at = { 0, 26 }, size = { 220, 26 } },
  gauge("Health", 0, 76, 12, w.colours.good),
  gauge("Shield", 9, 76, 9, w.colours.accent),
  gauge("Recharge", -8, 52, 7, w.colours.gold, { { "Bar", fill = ref "Fill" } }),
}

return notices
