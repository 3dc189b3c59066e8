-- What the missions set in the hero's way to be jumped from a standstill, 30 apart, each with flat ground before it.
local kit = require "prefabs.kit"
local flat, step_up = kit.ground.flat, kit.ground.step_up

local pieces = {}
for i, kind in ipairs { "sandbags", "barrier", "drum", "crate", "steel_crate" } do
  pieces[i] = kit.cover { at = 30 * i, kind = kind }
end
pieces[#pieces + 1] = kit.crates { at = 180, stack = { 1 } }

return kit.mission {
  number = 1, name = { "A", "B", "C", "D", "E" }, theme = kit.themes.old_town, start = 10,
  ground = { flat(210), step_up(2), flat(30), step_up(3), flat(30), step_up(3.5), flat(30), step_up(4), flat(40) },
  pieces,
}
