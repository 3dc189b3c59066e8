-- What a mission announces over the fight: its title, the way on, and the waves.
local parts = require "prefabs.kit.parts"
local w = require "prefabs.widgets"

local banners = {}

local function shaded(name, size)
  return w.image { name = name, picture = "props/mission/band", size = size }
end

local arriving = { length = 4, tracks = {
  ["."] = { alpha = { { 0, 0 }, { 0.3, 1 }, { 3.3, 1 }, { 3.9, 0 } } },
  Band = { scaleY = { { 0, 0 }, { 0.35, 1, "out" } } },
  Heading = { x = { { 0.1, -500 }, { 0.6, 0, "out" }, { 3.3, 14, "linear" }, { 3.9, 300, "in" } } },
  Caption = { x = { { 0.2, 500 }, { 0.7, 0, "out" }, { 3.3, -14, "linear" }, { 3.9, -300, "in" } } },
} }

--- A card that crosses the screen when it is shown, and is gone after four seconds. It keeps to the strip under the
--- player's display, clear of the signs that stand in the world.
function banners.card(heading, caption, o)
  return w.box {
    name = o.name, active = o.active, anchor = "top", at = { 0, -100 }, size = { 1100, 112 },
    components = { { "Group" }, { "Animator", clip = arriving }, { "falseobj" }, parts.sound(o.sound) },
    shaded("Band", { 1100, 112 }),
    w.label { name = "Heading", text = heading, font = 26, colour = o.colour or "gold", size = { 700, 36 },
      at = { 0, 33 } },
    w.label { name = "Caption", text = caption, font = 52, size = { 760, 66 }, at = { 0, -14 } },
  }
end

local urging = { length = 3, tracks = {
  ["."] = { alpha = { { 0, 0 }, { 0.2, 1 }, { 2.6, 1 }, { 3, 0 } } },
  Arrow = { x = { { 0, 0 }, { 0.3, 26 }, { 0.6, 0 }, { 0.9, 26 }, { 1.2, 0 }, { 1.5, 26 }, { 1.8, 0 }, { 2.1, 26 },
    { 2.4, 0 }, { 3, 60 } } },
} }

--- The object "Go": an arrow that points the way on for three seconds, each time it is shown.
function banners.go(word)
  return w.box {
    name = "Go", active = false, anchor = "right", at = { -50, 120 }, size = { 220, 110 },
    components = { { "Group" }, { "Animator", clip = urging }, parts.sound "arena/go" },
    w.image { name = "Arrow", picture = "props/mission/go",
      w.label { text = word, font = 40, size = { 138, 56 }, at = { -16, 1 } } },
  }
end

local popping = parts.playing(0.45, false, { scale = { { 0, 1.7 }, { 0.45, 1, "back" } } })

--- A hidden plate at the top of the screen that says which wave this is.
function banners.wave(words, last)
  return w.plate {
    name = "Wave", active = false, anchor = "top", pivot = "centre", at = { 40, -46 }, size = { 270, 58 },
    components = { popping, parts.sound "world/radio" },
    w.icon { icon = last and "skull" or "flag", size = 40, anchor = "left", at = { 12, 0 } },
    w.label { text = words, font = 28, colour = last and "bad" or nil, size = { 200, 46 }, at = { 22, 0 } },
  }
end

return banners
