-- The end of a story mission: the squad's van, behind which the hero is picked up.
local models = require "prefabs.enemies.models"
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"
local vehicle = require "prefabs.enemies.vehicle"

local livery = {
  ["#a3a5b4"] = "#9dbb6c", ["#737584"] = "#6f8f4a", ["#555765"] = "#516c38", ["#e23b2e"] = "#5ae0ff",
  ["#a02420"] = "#2ba3da",
}

-- For each kind: the fields that hold the hero and the joysticks, those that it hides for nothing here, and whether it
-- shows a button for the next mission.
local kinds = {
  ControlLevel = { hero = "P1", sticks = "Joistik", spare = "P2", next = true, silent = true },
  ControlLevel2 = { sticks = "Joistik" },
  ControlLevel25 = { hero = "P1", sticks = "joistick", spare = "P2 P3 P4" },
  ControlLevel6 = { hero = "Player", sticks = "joistick", spare = "Gun Notgo", next = true, drives_off = true },
  ControlLevelCAR = { hero = "Player", sticks = "joistick", next = true },
}

local driving_off = { length = 3, tracks = { Look = { x = { { 0.4, 0 }, { 3, 42, "in" } } } } }

local function van(at)
  local look = vehicle.look { model = models.van, paint = livery, right = true }
  parts.find(look, "Group").order = order.hero + 50
  return { name = "Van", position = at, children = { look }, components = {
    { "Animator", clip = driving_off, enabled = false },
    { "SoundSource", sound = "vehicles/jeep", loop = true, playWhenShown = true, enabled = false },
  } }
end

return piece.helper("finish", "at kind", function(level, o)
  local name = o.kind or level.driven and "ControlLevelCAR" or "ControlLevel"
  local kind, refs, at = level:expect(kinds[name], "there is no finish '%s'", name), level.refs, level:spot(o)
  level:expect((name == "ControlLevelCAR") == (level.driven or false), "a car, and only a car, has ControlLevelCAR")
  local script = { name, PanelWin = refs.win_panel, Buttons = refs.buttons, Restart = refs.restart, Exit = refs.exit,
    Next = kind.next and refs.next or nil, Soundwin = not kind.silent and refs.win_sound or nil }
  parts.fill(script, kind.hero, refs.hero)
  parts.fill(script, kind.sticks, refs.joysticks)
  parts.fill(script, kind.spare, ref(level.spare))
  level.goal, level.last_of_its_kind = at[1], not kind.next
  level:keep_bare(at[1] - 2, 20)

  local zone = level:area(at[1] - 0.5, script, 1)
  -- The hero takes himself out of the level as he leaves an area with this tag.
  zone.name, zone.tag = "Finish", "Finish"
  if level.driven then return { zone, level.build.finish { at = at } } end

  local lift = van(at)
  local boarded = { name = "Boarded", active = false, components = {
    parts.sound "vehicles/door", parts.when_shown { { switchOn = "Animator", on = ref(lift) }, { hide = refs.pause } },
  } }
  if kind.drives_off then script.root, script.CARON = ref(boarded), ref(lift) end
  return { zone, lift, boarded, level.build.finish { at = level:spot { at = at[1] - 8, up = 0 } } }
end)
