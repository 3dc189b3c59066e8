-- What lies behind the main menu: the edge of Old Town at dusk, and the chosen hero by the fire.
local arsenal = require "prefabs.heroes.arsenal"
local backdrop = require "prefabs.kit.backdrop"
local effects = require "prefabs.effects"
local figure = require "prefabs.figure"
local ground = require "prefabs.kit.ground"
local motion = require "prefabs.menus.motion"
local order = require "prefabs.order"
local roster = require "prefabs.heroes.roster"
local scenery = require "prefabs.kit.scenery"
local terrain = require "prefabs.kit.terrain"
local w = require "prefabs.widgets"

local theme = require("prefabs.themes").old_town.dusk
local land = ground.lay { ground.flat(110) }
local hero_x = -7.4 -- like everything in the camp, from its middle

local camp = {
  x = 100,
  emotes = { "heart", "star", "skull" },
  companions = {
    { name = "Doc", holds = arsenal.Mp5, look = { head = "fine", headgear = "beret", torso = "slim", pack = "medic" } },
    {
      name = "Sarge", holds = arsenal.Remington,
      look = { head = "moustached", headgear = "peaked_cap", torso = "coat" },
    },
    {
      name = "Sparks", holds = arsenal.Uzi,
      look = { head = "grin", headgear = "beanie", arms = "bare", pack = "radio" },
    },
  },
}

function camp.camera(name, enabled, components)
  return {
    name = name, tag = "MainCamera", position = { camp.x, 5.4 },
    components = { { "Camera", height = 21, enabled = enabled }, components },
  }
end

local function prop(picture, x, y, scale)
  return { name = "Prop", position = { x, y or 0 }, scale = scale, components = {
    { "Sprite", picture = "props/cover/" .. picture, order = order.props },
  } }
end

-- Far-off bombers that cross the sky over and over, as `drift` moves them.
local function flight(drift, position, scale)
  local planes = {}
  for i, place in ipairs { { 0, 0 }, { 15, 4.5 }, { 19, -3 } } do
    planes[i] = { name = "Bomber", position = place, components = {
      { "Sprite", picture = "enemies/aircraft/bomber", colour = "#6a4a7cc0", order = order.sky + 5 },
    } }
  end
  return { name = "Flight", position = position, scale = scale, components = { drift }, children = planes }
end

function camp.scenery()
  local x = camp.x
  return { name = "Camp", children = {
    backdrop(theme, land, 3), terrain(theme, land),
    scenery(theme, land, {
      seed = 2, clear = { { x - 15, x + 14 } },
      landmarks = { { "fountain", 48 }, { "bakery", 68 }, { "broken_wall", x - 13 }, { "rubble", x + 8 } },
    }),
    flight({ "ScrollLevel", scrollspeed = -2.2 }, { x - 262, 13.4 }, 0.16),
    flight({ "Scroll", scrollspeed = 1.1 }, { x - 32, 11.5 }, { -0.11, 0.11 }),
    { name = "Fireside", position = { x, 0 }, children = {
      prop("sandbags", -2.6), prop("drum", 1.6), prop("crate", -15.4),
      effects.fire { at = { 1.6, 2.4 }, size = 0.6 }, effects.smoke { at = { 1.6, 4.4 }, size = 0.6 },
    } },
  } }
end

local function standing(name, look, gun, x, scale)
  local built = figure.build(look, {
    name = name, holds = gun, clip = figure.clips.idle, position = { x, 0 }, scale = scale,
  })
  built.active = false
  return built
end

local function speech_bubble()
  local emotes = {}
  for i, icon in ipairs(camp.emotes) do
    emotes[i] = w.icon { name = "Emote" .. i, active = i == 1, icon = icon, size = 30, at = { 0, 34 } }
  end
  local pop = { { 0, 0 }, { 1, 0 }, { 1.4, 1, "back" }, { 4, 1 }, { 4.2, 0 }, { 7, 0 } }
  return w.canvas { name = "Speech", world = true, order = order.bars, position = { hero_x + 2.2, 7.4 }, w.box {
    size = 0, components = { motion.again({ scale = pop }) },
    w.image { picture = "menus/parts/bubble", anchor = "bottom" }, emotes,
  } }
end

--- "Model1" to "Model18", of which the chosen one is shown, and the companions by their names.
function camp.hero()
  local models, choices, companions = {}, {}, {}
  for i, hero in ipairs(roster) do
    models[i] = standing("Model" .. i, hero.look, camp.gun_of(i), hero_x, 1.55)
    choices[i] = ref(models[i])
  end
  for i, companion in ipairs(camp.companions) do
    companions[i] = standing(companion.name, companion.look, companion.holds, hero_x - 4.6, 1.3)
  end
  return {
    name = "Ferstmenu", position = { camp.x, 0 }, components = { { "LoadCharacter", players = choices } },
    children = { companions, models, speech_bubble() },
  }
end

--- Each time it is shown, it switches `button` off and shows `cover` if the chosen hero has no part in the story.
function camp.story_check(name, button, cover)
  local check = { "Proverka", PanelStory = button, Block = cover }
  for hero = 13, 18 do check["players" .. hero] = ref("Ferstmenu/Model" .. hero) end
  return { name = name, components = { check } }
end

--- The gun that a hero poses with.
function camp.gun_of(hero)
  return arsenal.second_slot[(hero + 3) % #arsenal.second_slot + 1]
end

return camp
