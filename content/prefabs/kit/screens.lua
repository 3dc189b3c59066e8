-- All that lies over a mission besides the player's own display: banners, pause, win panel and loading screens.
local banners = require "prefabs.kit.banners"
local loading = require "prefabs.menus.loading"
local parts = require "prefabs.kit.parts"
local pause = require "prefabs.menus.pause"
local scenes = require "scenes.index"
local w = require "prefabs.widgets"
local win_panel = require "prefabs.kit.win_panel"
local words = require "text.missions"

local screens = {}

local function press(handler) return { { hide = ref "Pause" }, { call = handler, on = ref "Departures" } } end

--- The calls of the buttons that leave a mission.
screens.calls = {
  next = press "SceneLoading", restart = press "RestartLoading", exit = { { call = "Next", on = ref "Departures" } },
}

--- References to what a finish, an ending or a story shows and hides.
screens.refs = {
  camera = ref "Camera", health = ref "Display/Health", health_bar = ref "Health bar", controls = ref "Controls",
  joysticks = ref "Joysticks", buttons = ref "Controls/Buttons", pause = ref "Pause", title = ref "Title card",
  win_panel = ref "PanelWin", next = ref "PanelWin/Next", restart = ref "PanelWin/Restart", exit = ref "PanelWin/Exit",
  win_sound = ref "Fanfare",
}

--- `mission` is as win_panel.lua has it, and also has its `scene`, the `next_scene` and `next_title` if there is one,
--- an ending's `story` (its sound source) and `epilogue` (a scene), and further `banners`.
--- It has no title card at the start if it is `untitled`.
function screens.build(mission)
  local refs, calls = screens.refs, screens.calls
  local epilogue = mission.epilogue and loading.screen { scene = scenes.number[mission.epilogue] }
  local panel = win_panel(mission, {
    next = mission.next_scene and calls.next, restart = calls.restart,
    exit = epilogue and { { show = ref(epilogue) } } or calls.exit,
  })
  local again = loading.screen { scene = scenes.number[mission.scene], title = mission.title, subtitle = mission.name }
  local onward = mission.next_scene
    and loading.screen { scene = scenes.way_in[mission.next_scene], title = mission.next_title }
  parts.add(panel, "components", parts.when_shown {
    { hide = refs.pause }, { hide = refs.health }, { hide = ref "Banners" },
    { switchOn = "SoundSource", on = refs.win_sound },
    mission.story and { switchOff = "SoundSource", on = mission.story } or false,
  })
  return {
    w.canvas { name = "Banners", order = 5,
      banners.card(mission.title, mission.name,
        { name = "Title card", active = not mission.untitled, sound = "ui/swoosh" }),
      banners.go(words.go), mission.banners or false,
    },
    w.canvas { name = "Victory", order = 21, panel },
    { name = "Fanfare", components = { { "SoundSource", sound = "music/win", playWhenShown = true,
      enabled = false } } },
    pause { controls = refs.controls, camera = refs.camera, dead = ref "PanelLose", win = refs.win_sound,
      story = mission.story, restart = calls.restart },
    again, onward or false, epilogue or false,
    { name = "Departures", components = {
      { "FPS" }, { "NextLevel", sceneID = scenes.number.MainMenu },
      { "NextRestartLevel", NEXTLEVEL = ref(onward or again), RESTARTLEVEL = ref(again), HEALTH = ref "Display",
        PanelWin = refs.win_panel, PanelLose = ref "PanelLose", PanelPause = ref "Pause panel" },
      { "WhenEmpty", slider = refs.health_bar, calls = { { hide = refs.pause }, { hide = ref "Banners" } } },
    } },
  }
end

return screens
