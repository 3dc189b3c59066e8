-- A level's pause button and pause panel.
local common = require "text.common"
local scenes = require "scenes.index"
local sound_switches = require "prefabs.menus.sound_switches"
local w = require "prefabs.widgets"

-- Switched off, so that Escape resumes the level and never leaves it.
local function leaving(name, text, icon, tone, x, scene, calls)
  return w.button {
    name = name, text = text, icon = icon, tone = tone, font = 28, anchor = "bottom", at = { x, 40 },
    size = { 260, 80 }, components = { { "Exitrestart", sceneID = scene, enabled = false } },
    on_press = calls and { { call = "_continue2" }, calls } or { { call = "_continue" } },
  }
end

--- A canvas named "Pause". Hide it when the mission is won or lost. Options:
---   controls      a reference to the object that holds the on-screen controls
---   camera        a reference to the main camera, whose sound source plays the music
---   dead, win     references to the sound sources of the two endings
---   story         a reference to the sound source of the story, if the level has one
---   restart       calls to make in place of loading the scene afresh
---   exit          calls to make in place of loading the main menu
return function(o)
  local sources = { Camera1 = o.camera, Dead = o.dead, Win = o.win, Story = o.story }
  local function tell(handler) return { { call = handler, on = ref "Pauser" } } end

  -- It is placed shown, and before the pauser that hides it, so that the saved sound switches are applied.
  local panel = w.dimmer { name = "Pause panel", w.panel {
    title = common.pause, size = { 620, 470 }, at = { 0, -10 },
    sound_switches(o.story and "Buttonslev0" or "Buttonslev1", sources, { 0, 96 }),
    w.button {
      name = "Resume", text = common.resume, icon = "play", anchor = "bottom", at = { 0, 136 }, size = { 536, 92 },
      on_press = tell "_continue",
    },
    leaving("Restart", common.restart, "restart", "secondary", -138, nil, o.restart),
    leaving("Exit", common.menu, "home", "danger", 138, scenes.number.MainMenu, o.exit),
  } }
  return w.canvas {
    name = "Pause", order = 50,
    w.icon_button {
      name = "Pause button", icon = "pause", anchor = "top_right", at = { -18, -18 }, on_press = tell "pauseOn",
    },
    panel,
    { name = "Pauser", components = { { "PauseSettings", Panel = ref(panel), joistick = o.controls } } },
  }
end
