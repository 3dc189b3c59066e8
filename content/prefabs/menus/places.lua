-- The four chapters of the story and the three locations of survival, and their pictures.
local paints = require "prefabs.themes.paints"
local themes = require "prefabs.themes"
local w = require "prefabs.widgets"
local words = require "text.menu"

local function place(name, variant, row)
  row.name, row.title, row.theme = name, words[name], themes[name][variant]
  return row
end

-- `skyline` and `landmark` are pictures of the theme, and `opens_after` is a mission of the story.
local places = {
  story = {
    place("old_town", "dusk", { first = 1, last = 10, range = "mountains", soil = "#4a3636", landmark = "statue",
      skyline = { "gable_house", "clock_tower", "bombed_house", "dome_hall", "row_houses", "town_house" } }),
    place("desert", "noon", { first = 11, last = 20, range = "mesas", soil = "#c9964f", landmark = "cactus",
      skyline = { "palms", "derrick", "rock_spire", "citadel", "mud_houses", "rock_arch" } }),
    place("snow", "night", { first = 21, last = 30, range = "peaks", soil = "#b4c8e6", landmark = "snowman",
      skyline = { "tall_fir", "pylon", "radar_dome", "firs", "chalet", "crag" } }),
    place("factory", "burning", { first = 31, last = 38, opens_after = 30, range = "city", soil = "#353040",
      landmark = "hopper", skyline = { "cooling_tower", "chimneys", "silos", "crane", "saw_shed", "gas_holder" } }),
  },
  survival = {
    place("outpost", "dawn", { first = 1, last = 15, range = "hills", soil = "#4f5c3a", landmark = "field_radio",
      skyline = { "water_tower", "control_tower", "dish", "grove", "hangar", "barracks" } }),
    place("graveyard", "night", { first = 1, last = 15, opens_after = 10, range = "hills", soil = "#33304a",
      landmark = "mourner", skyline = { "cypresses", "windmill", "cypresses", "chapel", "dead_trees", "manor" } }),
    place("foundry", "burning", { first = 1, last = 10, opens_after = 20, range = "mountains", soil = "#2c2430",
      landmark = "robot_arm",
      skyline = { "core_tower", "flare_stack", "reactor", "blast_furnace", "giant_frame", "slag_heap" } }),
  },
}

--- A view of a place that fills its parent. Its land is `width` wide and drawn at `scale`, with `count` buildings
--- that stand `ground` pixels above the lower edge. Its items stand on the middle of that ground.
function places.view(of, o)
  local hour = of.theme.hour
  local function drawn(kind, picture, x, size, haze)
    local air = { shadow = haze > 0 and 0.45 or 0.1, haze = haze }
    local sprite = { kind, picture = { "world/" .. picture, recolour = paints.recolour(hour, air) } }
    if kind == "TiledSprite" then sprite.size = { o.width / 25 / size, 0 } end
    return { name = "Piece", position = { x, -1 }, scale = size, components = { sprite } }
  end
  local land = { drawn("TiledSprite", "ranges/" .. of.range, -o.width / 2, o.scale, 0.65) }
  for i = 1, o.count do
    local x = (i - (o.count + 1) / 2) * (o.width - 50) / o.count
    land[i + 1] = drawn("Sprite", of.name .. "/backdrop/" .. of.skyline[(i - 1) % #of.skyline + 1], x, o.scale, 0.2)
  end
  local orb = hour.orb
  return {
    w.image { name = "Sky", colour = hour.sky[2] },
    w.image { picture = "menus/shades/above", colour = hour.sky[1], stretch = true },
    w.image {
      picture = "menus/shades/below", colour = hour.sky[3], anchor = "bottom", stretch = "x", size = 420 * o.scale,
    },
    orb and w.image {
      picture = "world/sky/" .. orb[1], colour = orb.colour, anchor = { 0.78, 0.76 }, pivot = "centre", scale = o.scale,
    } or false,
    w.box {
      name = "Land", anchor = "bottom", at = { 0, o.ground }, size = 0, land,
      o.landmark and drawn("Sprite", of.name .. "/scenery/" .. of.landmark, -o.width * 0.26, 0.75, 0) or false,
    },
    w.image {
      name = "Ground", colour = of.soil, anchor = "bottom", stretch = "x", size = o.ground,
      w.image { colour = "#ffffff38", anchor = "top", stretch = "x", size = 5 },
      w.box { anchor = "top", size = 0, table.unpack(o) },
    },
  }
end

--- A tall card that can be pressed, with a view of the place, a `title` and a `note`. Options: name, locked (its
--- Button starts off), handler calls in `on_press`, `refused` (the note that a tap says while it is locked),
--- `figures` to stand in the view. Its items lie on top.
function places.card(of, o)
  local size = o.size or { 300, 420 }
  local view = { width = size[1] - 24, scale = 0.56, count = 3, ground = 30, landmark = not o.figures, o.figures }
  return w.card {
    name = o.name, size = size, components = {
      { "Button", enabled = not o.locked, onPress = o.on_press },
      { "Refusal", sound = "ui/refuse", note = o.refused },
    },
    w.box {
      name = "View", anchor = "top", at = { 0, -12 }, size = { size[1] - 24, size[2] - 130 }, places.view(of, view),
    },
    w.label { text = o.title, font = 36, anchor = "bottom", at = { 0, 64 }, size = { size[1] - 30, 48 } },
    w.label {
      text = o.note, font = 22, bold = false, colour = "faint", anchor = "bottom", at = { 0, 26 },
      size = { size[1] - 30, 34 },
    },
    children = { table.unpack(o) },
  }
end

--- The name of the note that a card locked until story mission `number` is won shows when it is tapped.
function places.gate_note(number) return "Opens after mission " .. number end

--- Lies over a card that is locked, and says why.
function places.cover(name, reason, active)
  return w.image {
    name = name, active = active, colour = "#0d0a12b8", margin = 8,
    w.icon { icon = "lock", size = 96, at = { 0, 90 } },
    w.label { text = reason, font = 26, wrap = true, colour = "gold", at = { 0, -10 }, size = { 250, 84 } },
  }
end

return places
