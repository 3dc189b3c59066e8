-- What a level shows of the player's state: the portrait, the health bar, the ammunition and the speedometer.
local icons = require "prefabs.heroes.icons"
local roster = require "prefabs.heroes.roster"

local display = { belt_length = 13 }

--- A rectangle whose left edge and middle are (x, y) from the top left corner of its parent, y down.
local function place(x, y, width, height)
  return { "Rect", anchor = { 0, 1 }, offset = { x + width / 2, -y }, size = { width, height } }
end

local function image(name, rect, picture, children)
  return { name = name, children = children, components = {
    rect, { "Image", picture = picture },
  } }
end

local function count(name, rect)
  return { name = name, components = { rect, { "Text", text = "", size = 26, bold = true, align = "left" } } }
end

local function portraits()
  local entries, players = {}, {}
  for number, hero in ipairs(roster) do
    entries[number] = icons.portrait(hero.look, 76)
    entries[number].name, entries[number].active = hero.name .. "'s portrait", false
    players[number] = ref(entries[number])
  end
  return { name = "Portraits", children = entries, components = {
    place(6, 46, 80, 80), { "LoadLIFE", players = players },
  } }
end

local flinch = { length = 0.35, tracks = { ["."] = { alpha = { { 0, 1 }, { 0.35, 0, "out" } } } } }

--- The edges of the screen flash with every hit.
local function hurt(sound)
  return { name = "Hurt", active = false, components = {
    { "Rect", anchorMin = { 0, 0 }, anchorMax = { 1, 1 } },
    { "Image", picture = "hud/display/hurt" }, { "Animator", clip = flinch },
    { "SoundSource", sound = sound, playWhenShown = true, pitchSpread = 0.1 },
    { "WhenShown", delay = flinch.length, calls = { { hide = ref "Hurt" } } },
  } }
end

local function plate(hurt_sound, counters)
  local bar = { name = "Health bar", components = {
    place(97, 30, 260, 20), { "Bar", value = 100, max = 100 }, { "WhenHurt", calls = { { show = ref "Hurt" } } },
  } }
  return { hurt(hurt_sound), image("Health", place(16, 60, 372, 92), "hud/display/plate", {
    portraits(), bar,
    image("Chip", place(97, 30, 260, 20), "hud/display/chip"),
    image("Fill", place(97, 30, 260, 20), "hud/display/fill"),
    { name = "Counters", components = { place(0, 46, 372, 92) }, children = counters },
  }) }
end

function display.on_foot()
  local function round(x) return image("Round", place(x, 15, 10, 22), "hud/display/round") end
  return plate("hero/hurt", {
    { name = "Ammunition", components = { place(100, 63, 140, 30) }, children = {
      round(0), round(10), round(20), count("Rounds", place(38, 15, 104, 30)),
    } },
    image("Grenade icon", place(250, 62, 26, 29), "weapons/shots/grenade"),
    count("Grenades left", place(282, 63, 50, 30)),
  })
end

local blink = { length = 0.6, loop = true, tracks = { ["."] = { alpha = { { 0, 1 }, { 0.3, 0.3 }, { 0.6, 1 } } } } }

function display.driving()
  local belt = {}
  for number = 1, display.belt_length do
    belt[number] = image(tostring(number), place(number * 12 - 12, 15, 10, 22), "hud/display/round")
  end
  local warning = image("Engine warning", place(400, 34, 56, 52), "hud/display/warning")
  warning.active = false
  table.insert(warning.components, { "Animator", clip = blink })
  return {
    plate("hits/metal", {
      { name = "Belt", components = { place(102, 63, 156, 30) }, children = belt },
      count("Rounds", place(268, 63, 64, 30)), warning,
    }),
    image("Speedometer", { "Rect", anchor = { 0.5, 0 }, offset = { 0, 66 }, size = { 116, 116 } }, "hud/display/dial", {
      image("Needle", { "Rect", size = { 88, 88 } }, "hud/display/needle"),
    }),
  }
end

--- Adds the fields that name the bar, the controls and the lose panel to a health script.
function display.wire_health(script)
  script.slider, script.h1, script.h2 = ref "Health bar", ref "Health/Fill", ref "Health/Chip"
  script.joistick, script.Buttons = ref "Joysticks", ref "Buttons"
  script.PanelLose, script.Restart, script.Exit = ref "PanelLose", ref "PanelLose/Restart", ref "PanelLose/Exit"
end

return display
