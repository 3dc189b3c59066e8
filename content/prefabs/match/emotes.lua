-- The emotes, and the bubble that shows them. Bots use the first three, and the second when they run dry.
local order = require "prefabs.order"

local emotes = { pictures = {} }
for number, name in ipairs { "laugh", "worry", "anger", "cool", "wow", "wink" } do
  emotes.pictures[number] = "match/emotes/" .. name
end

local function growing(keys) return { clip = { tracks = { ["."] = { scale = keys } } } } end

local popping = {
  parameters = { close = "bool" },
  layers = { {
    start = "open",
    states = { open = growing { { 0, 0.2 }, { 0.25, 1, "back" } }, closed = growing { { 0, 1 }, { 0.15, 0, "in" } } },
    transitions = { { from = "open", to = "closed", when = { "close" } } },
  } },
}

function emotes.bubble(active)
  return {
    name = "Emote", active = active,
    components = { {
      "EmotePopup", emotes = emotes.pictures, followOffset = { 2.6, 3.9 },
      rootFlipper = ref "Flipper", anim = ref "Bubble", emoteRend = ref "Face",
    } },
    children = { { name = "Flipper", children = { {
      name = "Bubble",
      components = {
        { "Sprite", picture = "match/emotes/bubble", order = order.bars }, { "Animator", controller = popping },
      },
      -- The pop-up flips its face both ways, which half a turn sets upright again.
      children = { { name = "Face", position = { 1.36, 2.12 }, rotation = 180, components = {
        { "Sprite", picture = emotes.pictures[1], flipX = true, flipY = true, order = order.bars + 1 },
      } } },
    } } } },
  }
end

return emotes
