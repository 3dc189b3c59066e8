-- Everything that a level needs of the player. Each function returns a list of objects to splice into the scene.
--
-- Options, all of which may be left out:
--   at             where the player stands
--   music          the level's music, on the camera
--   restart, exit  the calls of the lose panel's buttons
--   limits         { left, right } of a survivor's camera centre
--   free_camera    see `driving`
--   crates         the level's `pickups.crate` objects, if it has any
--   components, children   further ones for the hero
--
-- A level's scripts refer to these objects by name:
--   Camera         the main camera, with Camera1 (Camera2 for a survivor), ShakeOn and the music
--   Hero           on foot; or Cars, which holds the five cars, of which the chosen one is shown
--   Health         the plate with the portrait and "Health bar"
--   Controls       holds Joysticks and Buttons: the pause hides it, and a death or a finish hides those two
--   PanelLose      whose SoundSource plays the sting; with Restart and Exit
local cars = require "prefabs.heroes.car"
local controls = require "prefabs.heroes.controls"
local display = require "prefabs.heroes.display"
local hero = require "prefabs.heroes.hero"
local lose_panel = require "prefabs.heroes.lose_panel"
local roster = require "prefabs.heroes.roster"

local player = {}

local eye_level = 8.4 -- above the ground, which then lies a fifth of the way up the view

local function camera(options, lead, follow)
  local x = options.at[1] + lead
  if options.limits then x = math.max(options.limits[1], math.min(options.limits[2], x)) end
  return { name = "Camera", tag = "MainCamera", position = { x, options.at[2] + eye_level }, components = {
    { "Camera" }, follow, { "ShakeOn", rotationMultiplier = 2.5 },
    { "SoundSource", sound = options.music or "music/old_town", loop = true, playWhenShown = options.music ~= nil },
  } }
end

--- The heroes all share one camera and one ammunition display.
local function for_every_hero(loader, name)
  local players = {}
  for number in ipairs(roster) do players[number] = ref(name) end
  return { loader, players = players }
end

local function screen(options, readouts, inputs)
  return {
    { name = "Display", children = { readouts, controls.screenful("Controls", inputs) }, components = {
      { "Canvas" }, for_every_hero("LoadCAMERA", "Camera"), for_every_hero("LoadPatron", "Counters"),
    } },
    lose_panel(options.restart, options.exit),
  }
end

local function placed(options)
  options = options or {}
  options.at = options.at or { 0, 0 }
  return options
end

local function walking(rig, options, view)
  local objects, when_laid_out = hero.build(rig, options)
  local inputs = controls.on_foot(when_laid_out, rig == hero.component_rig)
  return { view, objects, screen(options, display.on_foot(), inputs) }
end

-- How far ahead of the hero of the story the camera looks. What comes from ahead stops to fire up to 24 units away, and
-- the hero lags behind the camera's target while it runs; so even on a 4:3 screen an enemy is in view before it fires,
-- and on a wide one it stands clear of the aiming stick.
local lead = 10

--- The hero of the story missions.
function player.on_foot(options)
  options = placed(options)
  return walking(hero.component_rig, options, camera(options, lead, {
    "Camera1", damping = 4, offset = { lead, eye_level - 3 },
  }))
end

--- The hero of the survival missions, who fights both ways and whose extra item is always the medkit.
function player.survivor(options)
  options = placed(options)
  local limits = options.limits or { -1000, 1000 }
  return walking(hero.single_script_rig, options, camera(options, 0, {
    "Camera2", damping = 4, offset = { 0, eye_level - 3 }, leftLimit = limits[1], rigtLimit = limits[2],
  }))
end

--- The chosen car. Its camera follows with Camera1, so that zones can hold the view; `free_camera` gives it CameraCAR,
--- which nothing holds.
function player.driving(options)
  options = placed(options)
  local follow = { options.free_camera and "CameraCAR" or "Camera1", damping = 4, offset = { 14, eye_level - 1.6 } }
  return {
    camera(options, 14, follow), cars.build(options), screen(options, display.driving(), controls.driving(cars.show)),
  }
end

return player
