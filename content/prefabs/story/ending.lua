-- Makes a piece for the mission kit that takes the place of a mission's finish and plays an ending.
--
-- The ending's set stands at the origin like any story's, drawn over whatever the mission has there. Its camera takes
-- over from the mission's, and both stay on as the background of the win panel.
local order = require "prefabs.order"
local piece = require "prefabs.kit.piece"
local staging = require "prefabs.story.staging"

--- A page has:
---   name            of the helper
---   camera, jolts   see staging.camera
---   set             the place
---   frame           the canvas of frame.lua, which the script shows
---   script          a function of the level's references and its spare object, which returns the zone's component
---   epilogue        the scene that follows the win panel in place of the menu, if there is one
return function(page)
  return piece.helper(page.name, "at", function(level, o)
    local at = level:spot(o)
    local camera = staging.camera(page.camera, page.jolts)
    local picture = staging.group {
      name = "Ending", active = false, components = { { "Group", order = order.story } }, camera, page.set,
    }
    page.frame.active = false
    table.insert(page.frame.components, { "WhenShown", calls = {
      { show = ref(picture) }, { hide = ref "Banners" },
    } })

    local zone = level:area(at[1] - 0.5, page.script(level.refs, ref(level.spare)), 1)
    zone.name = "Finish"
    level.goal, level.story, level.epilogue = at[1], ref(camera), page.epilogue
    level:keep_bare(at[1], 6)
    level:fix(picture)
    level:fix(page.frame)
    return { zone, level.build.finish { at = at } }
  end)
end
