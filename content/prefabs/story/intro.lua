-- Makes the scene of a story that leads to another scene: its picture, its frame, a skip button, a pause, and the
-- loading screen with which it ends.
local common = require "text.common"
local frame = require "prefabs.story.frame"
local loading = require "prefabs.menus.loading"
local merge = require("prefabs.enemies.parts").merge
local pause = require "prefabs.menus.pause"
local scenes = require "scenes.index"
local staging = require "prefabs.story.staging"
local text = require "text"
local w = require "prefabs.widgets"
local words = require "text.story"

--- What the fields that each kind shares with others of its family mean. A page adds those that it casts itself.
local usual = { Button = "Buttonoff", anim = "Frame" }
local loads = { loading = "Loading", Logo = "Loading" }
local roles = {
  ControlLoad08 = { skip = "ButtonStory08", panel = "Frame", background = "Sets", fon = "Sets" },
  ControlLoad13 = { skip = "ButtonStory13", panel = "Frame", background = "Sets" },
  ControlLoad26 = { skip = "ButtonStory4", panel = "Frame", background1 = "Sets", fon = "Sets", anim2 = "Frame" },
  ControlLoad4 = { skip = "ButtonStory4", panel = "Frame", background1 = "Sets", fon = "Sets", anim2 = "Frame" },
  ControlLoad6 = { skip = "ButtonStory6", panel = "Frame", anim2 = "Frame" },
  ControlLoad8 = { skip = "ButtonStory8", panel = "Frame", background = "Sets" },
  StartStory = { skip = "ButtonStory", anim2 = "Frame" },
}
local skips = {
  ButtonStory = { BACKGROUND = "Sets", Scripts = "Script", Fon = "Frame" },
  ButtonStory08 = { Background = "Sets", Story = "Script", Story2 = "Script", fon = "Frame" },
  ButtonStory4 = { Background = "Sets", Story = "Script", Story2 = "Script", fon = "Frame" },
  ButtonStory13 = { scr = "Script", Panel = "Frame", Background = "Sets" },
  ButtonStory6 = { scr = "Script", Story = "Frame", Background1 = "Sets", Background2 = "Sets" },
  ButtonStory8 = { scr = "Script", Panel = "Frame", Background = "Sets" },
}

local function references(names)
  local fields = {}
  for field, name in pairs(names) do
    if field ~= "skip" then fields[field] = ref(name) end
  end
  return fields
end

--- The button's component answers only on an object of that very name.
local function skip_button(kind, fields)
  return w.box {
    name = "Skip", anchor = "bottom_right", at = { -24, 24 }, size = { 280, 76 }, components = { { "CanvasGroup" } },
    w.button {
      name = "Buttonoff", text = words.skip, icon = "skip", tone = "secondary", size = { 280, 76 },
      keys = { "Space", "Return" }, on_press = { { call = "OnClick" } },
      components = { merge({ kind }, references(merge(loads, { button = "Skip" }, skips[kind])), fields) },
    },
  }
end

--- A page has what frame.lua reads, and:
---   mission        the number of the mission that follows; or `leads_to`, the name of any scene
---   script         the component that runs it, with the fields that name its own figures and props
---   skip           such fields of the skip button's component
---   camera, jolts  see staging.camera
---   picture        its sets
---   objects        further ones, which a skip removes with the script
return function(page)
  local role = roles[page.script[1]]
  local camera = staging.camera(page.camera, page.jolts)
  local heading = page.mission and text.format(common.mission, page.mission)
  -- The opening leaves the loading screen to its second half.
  local script = merge(references(merge(usual, role, not page.prologue and loads)), page.script)
  local onward = loading.screen {
    scene = scenes.number[page.leads_to or "Level" .. page.mission], title = heading, subtitle = heading and page.title,
  }
  table.insert(onward.components, { "WhenShown", calls = { { hide = ref "Pause" } } })
  return { objects = {
    camera,
    { name = "Sets", children = page.picture },
    frame(merge({ heading = heading }, page), skip_button(role.skip, page.skip)),
    { name = "Script", children = { { name = "Sequencer", components = { script } }, page.objects or false } },
    pause {
      controls = ref "Skip", camera = ref(camera), dead = ref(camera), win = ref(camera),
      restart = { { hide = ref "Sets" }, { show = ref(onward) } },
    },
    onward,
  } }
end
