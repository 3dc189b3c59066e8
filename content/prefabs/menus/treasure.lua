-- What the shop and the rewards have in common: heaps of money, the light behind them, and the pop-up of a prize.
local motion = require "prefabs.menus.motion"
local screen = require "prefabs.menus.screen"
local w = require "prefabs.widgets"
local words = require "text.rewards"

local treasure = {}

local function piece(picture, x, y, size, rotation)
  return w.icon { icon = picture, at = { x, y }, size = size, rotation = rotation }
end

local function stack(x, y) return piece("menus/treasure/stack", x, y, 76) end

-- Each fits into 220 by 190 pixels.
local heaps = {
  coins = { stack(0, -4), stack(0, 42), stack(-52, -26), stack(52, -22), stack(52, 4), piece("coin", 4, -46, 70) },
  sack = { piece("menus/treasure/sack", 0, 8, 176), stack(-72, -50), piece("coin", 70, -58, 60) },
  chest = { piece("menus/treasure/chest", 0, 6, 206), stack(80, -54), piece("coin", -84, -62, 58) },
  ruby = { piece("ruby", 0, 0, 150) },
  rubies = { piece("ruby", -58, -26, 90, 22), piece("ruby", 58, -26, 90, -22), piece("ruby", 0, 4, 136) },
}

--- One of the heaps above in slowly turning light. Options: at, anchor, scale, light (its size).
function treasure.heap(name, o)
  return w.box {
    name = "Heap", at = o.at, anchor = o.anchor, pivot = "centre", size = { 0, 0 }, scale = o.scale,
    w.image {
      name = "Rays", picture = "menus/treasure/rays", size = o.light or 300, components = { motion.spin(24) },
      colour = name:find("^rub") and "#ff9ab0" or "#ffe27a",
    },
    heaps[name],
  }
end

--- A few letters stuck on the top right corner of its parent.
function treasure.sticker(letters, at)
  return w.box {
    name = "Sticker", anchor = "top_right", pivot = "centre", at = at or { -26, -6 }, size = { 92, 52 },
    rotation = -10, components = { w.frame("button", "danger") },
    w.label { text = letters, font = 24, margin = 8, at = { 0, 3 } },
  }
end

--- A template: stars that fly out of a point.
function treasure.sparkle(size)
  return { name = "Sparkle", components = { { "Lifetime", seconds = 1.4 }, {
    "Particles", picture = "effects/particles/twinkle", attached = true, burst = math.floor(24 * size), drag = 2.5,
    life = { 0.6, 1.3 }, speed = { 8 * size, 26 * size }, size = { 0.7, 1.6 }, spin = { -200, 200 },
    sizes = { 1, 1, 0 }, colours = { "#ffffff", "#ffe27a", "#ffb03a" },
  } } }
end

local sparkle = treasure.sparkle(1.6)

--- Adds the fields with which `component` greets a prize, from the pop-up of that name.
function treasure.fanfare(component, popup)
  component.Shooter, component.myFx = ref(popup .. "/Sparkles"), ref(popup .. "/Sparkles")
  component.effects, component.click = sparkle, "ui/reward"
  return component
end

--- A pop-up of rubies at scale 0, which is its own canvas group. Its number is `Count`.
--- Options: name, components, title, heap, count, button (its text), on_press, width, and further children.
function treasure.prize(o)
  local side = o.width and -o.width / 4 + 20 or 0
  return w.box {
    name = o.name, scale = 0, size = { 0, 0 },
    components = { { "CanvasGroup", blocksInput = false }, o.components or false },
    screen.shade(),
    w.panel {
      size = { o.width or 520, 480 }, title = o.title or words.reward,
      treasure.heap(o.heap or "rubies", { at = { side, 66 }, light = 340 }),
      w.label { name = "Count", text = o.count, font = 64, size = { 300, 80 }, at = { side, -52 } },
      w.button {
        name = "Take", text = o.button or words.claim, size = { 300, 80 }, anchor = "bottom", at = { 0, 34 },
        keys = "Return", sound = "ui/ruby", on_press = o.on_press,
      },
      { table.unpack(o) },
      w.box { name = "Sparkles", size = { 0, 0 }, at = { side, 66 }, components = { { "SoundSource" } } },
    },
  }
end

return treasure
