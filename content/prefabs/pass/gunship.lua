-- The gunship's fight is in rounds. Each round is a gunship of its own, so that all but the last can break off.
local effects = require "prefabs.effects"
local enemies = require "prefabs.enemies"
local journeys = require "prefabs.kit.journeys"
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"
local shield = require("prefabs.enemies.parts").shield

local gunship = {}

local escape_time = 2.4 -- a beaten gunship is removed after 2.5 s
local escaping = parts.playing(escape_time, false, {
  x = { { 0, 0 }, { escape_time, -26, "in" } }, y = { { 0, 0 }, { 0.5, -1.5, "out" }, { escape_time, 24, "in" } },
  rotation = { { 0, 0 }, { 0.3, -14 }, { 0.8, 10 }, { 1.3, -8 }, { escape_time, -16 } },
})

--- Has the gunship reel away into the cloud, on fire, where it would have crashed.
local function break_off(ship)
  local hull = parts.find(ship, "Hull")
  parts.find(ship, "Wreck").children = {
    effects.big_blast { sound = false }, effects.debris { size = 1.6 },
    { name = "Escape", components = { escaping, { "Group", order = order.vehicles } }, children = {
      hull, effects.fire { at = { 4, 1.5 } }, effects.smoke { at = { 4, 2.5 }, size = 1.6 },
    } },
  }
end

--- One round: the listed `foes.gunship` flies in and patrols as in `kit.journey`. It `breaks_off` instead of falling,
--- comes in with so many `fires` from the rounds before, and if `shielded` is best shot at from below.
gunship.gunship = piece.helper("gunship", "from to back up speed breaks_off fires shielded", function(level, o)
  local objects = level:put(journeys.journey { o[1], from = o.from, to = o.to, back = o.back, up = o.up,
    speed = o.speed })
  local ship = level.foes[o[1]].object
  if o.breaks_off then break_off(ship) end
  if o.shielded then
    parts.add(parts.find(ship, "Look"), "children",
      { name = "Screen", position = { 0, -6.5 }, children = { shield(9.5, 10, 1.8, 1.4) } })
  end
  for number = 1, o.fires or 0 do
    local at = { 10 - 6 * number, 1.6 }
    parts.add(parts.find(ship, "Look"), "children", { effects.fire { at = at, size = 0.7 }, effects.smoke { at = at } })
  end
  return objects
end)

--- Its shape in the cloud, passing over `at` from ahead.
gunship.flyover = piece.helper("flyover", "at", function(level, o)
  local y = level:floor(o.at) + 17
  local start = { o.at + 56, y }
  local mover, points = parts.mover("GoHelicfon2", 22, start, { o.at - 50, y + 3 })
  return { points, { name = "Flyover", position = start, scale = 0.8,
    components = { mover, { "Group", order = order.scenery - 5, colour = "#8494b0", alpha = 0.8 } },
    children = { parts.find(enemies.gunship(), "Hull") } } }
end)

return gunship
