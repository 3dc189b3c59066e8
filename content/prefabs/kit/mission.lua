-- A story mission: from the start on the left to a finish on the right, on foot or in the car.
local common = require "text.common"
local finish = require "prefabs.kit.finish"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"
local player = require "prefabs.player"
local screens = require "prefabs.kit.screens"
local text = require "text"
local world = require "prefabs.kit.world"

local last_mission, chapter_length = 38, 10
local run_out = 16       -- ground behind the usual finish
local car_step = 0.6     -- the highest that a car gets up

local checked = piece.helper("mission", world.options .. " driven free_camera untitled")

--- Holds the view and points the way on while the player is at the level's left end.
local function edge(level, page)
  local barricade = level.build.cover { at = -1.6, kind = "barrier" }
  local sign = level.build.sign { at = 1.5 }
  level:keep_bare(0, 7)
  if page.free_camera then return { barricade, sign } end
  local zone = level:area(0, { level.driven and "DONTGOCAR" or "DONTGO", STOP = ref "Go" }, 2)
  return { barricade, sign, zone }
end

local function check_road(level)
  for _, gap in ipairs(level.land.gaps) do
    level:expect(gap.bridged, "a car would wedge itself in the pit at x = %g: it needs a bridge", gap.left)
  end
  for _, line in ipairs(level.land.walks) do
    for index = 2, #line do
      local run, rise = line[index][1] - line[index - 1][1], line[index][2] - line[index - 1][2]
      level:expect(rise <= math.max(run * 0.6, run == 0 and car_step or 0), "a car cannot climb at x = %g",
        line[index][1])
    end
  end
end

local function title(number)
  return text.format(common.mission, number)
end

return function(page)
  checked(page)
  local level = world.begin(page, function() return page.driven and 14 or 10 end)
  local objects = { edge(level, page), level:put(piece.listed(page)) }
  if not level.goal then table.insert(objects, level:put(finish(level.land.length - run_out))) end
  level:expect(level.goal <= level.land.length - (level.driven and 14 or 4), "the finish needs more ground behind it")
  if level.driven then check_road(level) else level.route:check(level.start, level.goal) end

  local number = page.number
  level:expect(math.type(number) == "integer" and number >= 1 and number <= last_mission,
    "the story has missions 1 to %d, and `number = %s` is none of them: it names the mission's scene, its chapter and "
      .. "the mission after it", last_mission, tostring(number))
  local first = number - (number - 1) % chapter_length
  local goes_on = number < last_mission and not level.last_of_its_kind
  local options = parts.merge(world.player(level, page), { free_camera = page.free_camera })
  return { objects = {
    world.finish(level, page, objects),
    (page.driven and player.driving or player.on_foot)(options),
    screens.build {
      number = number, name = page.name, title = title(number), scene = "Level" .. number,
      first = first, last = math.min(last_mission, first + chapter_length - 1),
      next_scene = goes_on and "Level" .. number + 1, next_title = title(number + 1),
      story = level.story, epilogue = level.epilogue, untitled = page.untitled,
    },
  } }
end
