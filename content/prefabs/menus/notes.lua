-- What a tap on something out of reach says, over every screen and pop-up. Buttons name these with `refused`. They
-- stand at the foot of the screen: the titles of pages, cards and pop-ups are all at the top, and a note must not hide
-- what it speaks of. "Not saved" comes up by itself, once, when the game cannot write the player's progress, as the menu
-- first shows.
local w = require "prefabs.widgets"
local words = require "text.shop"
local menu = require "text.menu"
local places = require "prefabs.menus.places"
local text = require "text"

local function note(name, says, seconds)
  return w.note { name = name, text = says, anchor = "bottom", at = { 0, 8 }, seconds = seconds }
end

local notes = {
  note("Short of coins", words.short_of_coins),
  note("Short of rubies", words.short_of_rubies),
  note("Mission locked", menu.mission_locked),
  note("Not bought", words.buy_first),
  note("Hats on show", require("text.match").hats_on_show),
  note("Map by lot", require("text.match").map_by_lot),
  note("Not saved", menu.not_saved, 6),
}
-- A place that opens after a story mission names that mission.
local gates = {}
for _, group in ipairs { places.story, places.survival } do
  for _, place in ipairs(group) do
    local number = place.opens_after
    if number and not gates[number] then
      gates[number] = true
      table.insert(notes, note(places.gate_note(number), text.format(menu.win_mission, number)))
    end
  end
end

return w.box {
  name = "Notes", components = { { "SaveNotice", note = ref "Not saved", after = ref "Start screen" } }, children = notes,
}
