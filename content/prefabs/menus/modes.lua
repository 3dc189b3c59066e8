-- The choice between the story, survival and the arena.
local arsenal = require "prefabs.heroes.arsenal"
local camp = require "prefabs.menus.camp"
local figure = require "prefabs.figure"
local places = require "prefabs.menus.places"
local roster = require "prefabs.heroes.roster"
local screen = require "prefabs.menus.screen"
local w = require "prefabs.widgets"
local words = require "text.menu"

local function fighter(hero, gun, x, clip, facing)
  return figure.build(roster[hero].look, {
    holds = gun, clip = figure.clips[clip], position = { x, 0 }, scale = { 1.3 * (facing or 1), 1.3 },
  })
end

local function mode(name, handler, place, key, figures, cover)
  return places.card(place, {
    name = name, title = words[key], note = words[key .. "_note"], size = { 372, 470 }, figures = figures,
    on_press = screen.go(handler), cover,
  })
end

return screen.collapsed {
  name = "Scrollselectlevel", screen.shade(), screen.heading(words.modes),
  camp.story_check("Story check", ref "PanelStory", ref "Block"),
  w.row {
    at = { 0, -40 }, spacing = 28,
    mode("PanelStory", "MissionStory", places.story[1], "story",
      { fighter(2, arsenal.Mp5, -90, "run"), fighter(1, arsenal.Scar, 40, "run") },
      places.cover("Block", words.not_in_story, false)),
    mode("Survival", "MissionServival", places.survival[2], "survival", { fighter(4, arsenal.Minigun, -30, "idle") }),
    mode("Arena", "MissionPVP", places.story[2], "arena",
      { fighter(10, arsenal.DesertEagle, -115, "idle"), fighter(17, arsenal.Uzi, 115, "idle", -1) }),
  },
}
