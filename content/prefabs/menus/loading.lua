-- Loading screens: the hero runs through the night while a tip is shown.
local arsenal = require "prefabs.heroes.arsenal"
local brand = require "prefabs.menus.brand"
local figure = require "prefabs.figure"
local motion = require "prefabs.menus.motion"
local paints = require "prefabs.themes.paints"
local outfits = require "prefabs.heroes.outfits"
local themes = require "prefabs.themes"
local w = require "prefabs.widgets"
local words = require "text.launch"

local loading = {}

local tips = { "barrels", "jump", "grenades", "guns", "upgrades", "daily" }
local ground_line = 190

local function strip(picture, recolour, speed, y)
  return { name = "Strip", position = { -1200, y }, components = { {
    "TiledSprite", picture = { picture, recolour = recolour }, size = { 96, 0 }, scroll = { -speed, 0 },
  } } }
end

-- The chosen hero runs.
local function runner()
  local hour = themes.old_town.burning.hour
  local function hazed(share) return paints.recolour(hour, { shadow = 0.95, haze = share }) end
  local hero = { name = "Runner", children = {
    figure.build(outfits.mannequin, { holds = arsenal.Scar, clip = figure.clips.run, scale = 1.25 }),
  } }
  return w.box {
    name = "Run", anchor = "bottom", at = { 0, ground_line }, size = { 0, 0 },
    strip("world/ranges/mesas", hazed(0.22), 1, -50), strip("world/ranges/dunes", hazed(0), 4, -38),
    hero, outfits.loader(ref(hero)),
  }
end

loading.tips = #tips

--- The tip of that number, counting round.
function loading.tip(number, active)
  return w.label {
    name = "Tip", active = active, text = words["tip_" .. tips[number % #tips + 1]], font = 26, bold = false,
    colour = "faint", anchor = "bottom", at = { 0, 20 }, size = { 1180, 48 },
  }
end

function loading.title(text, active)
  return w.label { name = "Title", active = active, text = text, font = 84, at = { 0, 230 }, size = { 1100, 110 } }
end

function loading.subtitle(text, active)
  return w.label {
    name = "Subtitle", active = active, text = text, font = 40, colour = "gold", at = { 0, 150 }, size = { 1100, 60 },
  }
end

--- The bar, with the `Progress` and the `Percent` for a loader. Given a `wait` in seconds, a loader that says nothing
--- till then, the bar creeps along meanwhile.
function loading.bar(caption, wait)
  local function fill(name, fields, components)
    return w.box {
      name = name, anchor = "left", at = { 3, 0 }, size = { 714, 22 },
      components = { w.frame("fill", "gold", fields), components or false },
    }
  end
  return w.box {
    name = "Track", anchor = "bottom", at = { 0, 78 }, size = { 720, 28 }, components = { w.frame("track") },
    wait and fill("Creep", nil, motion.once { scaleX = { { 0, 0.02 }, { wait, 0.88, "linear" } } }) or false,
    fill("Progress", { fill = 0 }),
    w.label { text = caption, align = "left", anchor = "top_left", at = { 4, 42 }, size = { 560, 40 } },
    w.label { name = "Percent", align = "right", anchor = "top_right", at = { -4, 42 }, size = { 140, 40 } },
  }
end

--- All that a loading screen shows but its title and its tip.
function loading.picture()
  return {
    brand.night(), runner(),
    w.image { name = "Ground", colour = "#14101c", anchor = "bottom", stretch = "x", size = ground_line },
    loading.bar(words.loading),
  }
end

--- The component that loads the scene with that build index, and shows its progress on the picture in `screen`.
function loading.loader(scene, screen)
  local function part(name) return screen and ref(screen, name) or ref(name) end
  return { "SceneLoading", sceneID = scene, LoadingImg = part "Progress", progressText = part "Percent" }
end

--- A hidden canvas above all others. Showing it loads the scene with the build index `scene`; with no scene it only
--- looks the part. It waits in game time, so end a pause first. Options: name, active, title, subtitle.
function loading.screen(o)
  return w.canvas {
    name = o.name or "Loading", active = o.active or false, order = 100,
    components = { o.scene and loading.loader(o.scene) or false },
    loading.picture(),
    o.title and loading.title(o.title) or brand.logo { at = { 0, 180 }, scale = 0.9 },
    o.subtitle and loading.subtitle(o.subtitle) or false,
    loading.tip(o.scene or 0),
  }
end

return loading
