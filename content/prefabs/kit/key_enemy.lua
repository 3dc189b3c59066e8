-- The enemy whose fall opens a zone or a barrier, or wins a fight.
local parts = require "prefabs.kit.parts"
local order = require "prefabs.order"

local highest_post = 15 -- above the fight's floor: any higher is off the screen

local bobbing = parts.playing(0.8, true, { y = parts.swing(0.8, 0, 0.5) })

local function mark()
  return { name = "KeyMark", position = { 0, 0.5 }, components = {
    { "Sprite", picture = "props/mission/key_mark", order = order.bars }, bobbing,
  } }
end

--- Marks the enemy of a piece that has been built, checks that it can be fought, and returns a reference to its bar.
return function(level, key, arena)
  local foe = level:expect(level.foes[key], "its key must be one of `kit.foes`")
  level:expect(parts.find(foe.object, "HealthDisplay"), "a %s cannot be destroyed, so it is no key", key.helper)
  level:expect(key.helper ~= "bomber", "a bomber blows up with his bar full, so he is no key")
  local x, y = table.unpack(foe.post)
  if arena then
    level:expect(foe.arena == arena, "its key must not be placed outside it")
    level:expect(arena.left + 1 <= x and x <= arena.right - 1 and math.abs(y - arena.floor) <= highest_post,
      "its key must be from x = %g to %g, and within %g of its floor", arena.left + 1, arena.right - 1, highest_post)
  end
  -- A paratrooper's object stays at the spot where he is to land.
  local bearer = parts.find(foe.object, "Trooper") or foe.object
  local overhead = parts.find(bearer, "Overhead")
  parts.add(bearer, "children", { name = "Marker", position = overhead.position, children = { mark() },
    components = { { "WhenEmpty", slider = ref(foe.object, "Bar"), calls = { { hide = ref "KeyMark" } } } } })
  return ref(foe.object, "Bar")
end
