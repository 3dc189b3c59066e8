-- What a tap on something out of reach says, over every screen and pop-up. Buttons name these with `refused`.
-- "Not saved" comes up by itself, once, when the game cannot write the player's progress, as the menu first shows.
local w = require "prefabs.widgets"
local words = require "text.shop"

local function note(name, text, seconds)
  return w.note { name = name, text = text, anchor = "top", at = { 0, -100 }, seconds = seconds }
end

return w.box {
  name = "Notes",
  components = { { "SaveNotice", note = ref "Not saved", after = ref "Start screen" } },
  note("Short of coins", words.short_of_coins),
  note("Short of rubies", words.short_of_rubies),
  note("Mission locked", require("text.menu").mission_locked),
  note("Not saved", require("text.menu").not_saved, 6),
}
