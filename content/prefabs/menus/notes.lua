-- What a tap on something out of reach says, over every screen and pop-up. Buttons name these with `refused`.
local w = require "prefabs.widgets"
local words = require "text.shop"

local function note(name, text) return w.note { name = name, text = text, anchor = "top", at = { 0, -100 } } end

return w.box {
  name = "Notes",
  note("Short of coins", words.short_of_coins),
  note("Short of rubies", words.short_of_rubies),
  note("Mission locked", require("text.menu").mission_locked),
}
