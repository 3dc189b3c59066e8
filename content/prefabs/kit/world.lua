-- What story and survival missions share: the level, and the world that is built round its pieces.
local backdrop = require "prefabs.kit.backdrop"
local barriers = require "prefabs.kit.barriers"
local ground = require "prefabs.kit.ground"
local Level = require "prefabs.kit.level"
local parts = require "prefabs.kit.parts"
local scenery = require "prefabs.kit.scenery"
local screens = require "prefabs.kit.screens"
local terrain = require "prefabs.kit.terrain"

local world = {}

world.options = "number name theme ground start music landmarks scenery_gap"

--- Lays the land of a mission's page. `start(land)` gives the hero's x if the page does not.
function world.begin(page, start)
  assert(page.number and page.name and page.theme and page.ground, "a mission needs a number, name, theme and ground")
  local land = ground.lay(page.ground)
  local level = Level.new(page.theme, land, page.start or start(land), page.driven)
  level.refs = parts.merge(screens.refs, { hero = page.driven and ref "Cars" or ref "Hero" })
  return level
end

--- The options for prefabs.player.
function world.player(level, page)
  local weight = { name = "Weight", tag = "Life2", layer = "Weight", position = { 0, 0.5 },
    components = { { "Body", type = "kinematic" }, { "CircleCollider", radius = 0.3, trigger = true } } }
  return {
    at = level:spot { at = level.start }, music = page.music or page.theme.music, crates = level.crates,
    restart = screens.calls.restart, exit = screens.calls.exit, children = { weight },
  }
end

local function fall_outs(land)
  local areas = {}
  for _, gap in ipairs(land.gaps) do
    local lip = math.min(gap.height, land:height_at(gap.right))
    areas[#areas + 1] = not gap.bridged and {
      name = "FallOut", tag = "FlyDead", layer = "Zone", position = { (gap.left + gap.right) / 2, lip - 5.5 },
      components = { { "BoxCollider", trigger = true, size = { gap.right - gap.left, 1 } } },
    }
  end
  return areas
end

--- Everything but the player and the screens. `objects` are those of the page's pieces.
function world.finish(level, page, objects)
  local theme, land, seed = level.theme, level.land, page.number + 100 * (page.location or 0)
  level:run_checks()
  return {
    backdrop(theme, land, seed), terrain(theme, land),
    scenery(theme, land, { seed = seed, landmarks = page.landmarks, clear = level.bare, gap = page.scenery_gap }),
    { name = "Bounds", children = { barriers.wall(level, 0), barriers.wall(level, land.length), fall_outs(land) } },
    { name = "Fixtures", children = level.fixtures }, { name = "Action", children = objects }, level.spare,
  }
end

return world
