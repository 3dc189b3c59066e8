-- The options: language, sound, the layout of the controls, sharing, and wiping the save.
local arsenal = require "prefabs.heroes.arsenal"
local cards = require "prefabs.menus.cards"
local common = require "text.common"
local figure = require "prefabs.figure"
local links = require "links"
local motion = require "prefabs.menus.motion"
local roster = require "prefabs.heroes.roster"
local screen = require "prefabs.menus.screen"
local sound_switches = require "prefabs.menus.sound_switches"
local text = require "text"
local w = require "prefabs.widgets"
local words = require "text.menu"

local own_names = { "English", "Русский", "Español", "Deutsch", "Português" }
local suffixes = { "Usa", "Russia", "Espanol", "German", "Portugal" }

local function languages()
  local buttons, marks = {}, {}
  for i in ipairs(text.languages) do marks[i] = w.chosen { name = "Mark", margin = -6, active = i == 1 } end
  local loader = { "Loadlanguage", languages = {} }
  for i, language in ipairs(text.languages) do
    local choice = { "Selectlanguage", languageIndex = i }
    for n, other in ipairs(text.languages) do
      choice["Settings" .. other] = ref("Paneloption/Title/" .. other)
      choice["feedback" .. suffixes[n]] = ref("Tell a friend/" .. other)
    end
    loader.languages[i] = ref(marks[i])
    buttons[i] = w.button {
      name = language, text = own_names[i], font = 26, tone = "secondary", size = { 164, 76 },
      components = { choice }, on_press = { { call = "Select" } }, marks[i],
    }
  end
  return w.row { name = "Languages", at = { 0, 170 }, spacing = 14, components = { loader }, children = buttons }
end

-- What a player copies to a friend, in each language: what the game is, and its page once it has one. The saved
-- language's field is shown, and the copy button copies the one that is shown.
local function invitation(o)
  local fields, languages = {}, {}
  for i, language in ipairs(text.languages) do
    local says = words.invitation[i]
    if links.home_page ~= "" then says = says .. " " .. links.home_page end
    fields[i] = w.field { name = language, active = i == 1, text = says, font = 26, stretch = true }
    languages[i] = ref(fields[i])
  end
  o.components, o.children = { { "Loadlanguage", languages = languages } }, fields
  return w.box(o)
end

local function sharing()
  local done = w.label {
    active = false, text = words.copied, colour = "good", font = 24, align = "right", anchor = "top_right",
    size = { 300, 36 }, components = { { "CanvasGroup" }, motion.once { alpha = { { 0, 1 }, { 1.5, 1 }, { 2, 0 } } } },
  }
  return w.box {
    at = { 0, -178 }, size = { 876, 118 },
    w.label {
      name = "Tell a friend", text = words.tell_friend, font = 24, align = "left", anchor = "top_left",
      size = { 500, 36 },
    },
    invitation { name = "Invitation", anchor = "bottom_left", size = { 786, 76 } },
    w.icon_button {
      name = "Copy", icon = "copy", anchor = "bottom_right", components = { { "Copytexts", copy = ref "Invitation" } },
      on_press = { { call = "CopyToClipboard" }, { hide = ref(done) }, { show = ref(done) } },
    },
    done,
  }
end

-- The menu is loaded afresh after the wipe, so that nothing of the old save stays on it.
local function wipe_question()
  local function answer(name, tone, x, calls, keys)
    return w.button {
      name = name, text = common[name:lower()], tone = tone, anchor = "bottom", at = { x, 44 }, keys = keys,
      on_press = calls,
    }
  end
  return w.dimmer {
    name = "Wipe question", active = false, size = 20000, components = { { "Exitrestart", enabled = false } },
    w.panel {
      title = words.wipe, size = { 700, 360 },
      w.label { text = words.wipe_question, wrap = true, bold = false, at = { 0, 36 }, size = { 600, 140 } },
      answer("Yes", "danger", -145, {
        { call = "DeleteAll", on = ref "Level list" }, { call = "_continue", on = ref "Wipe question" },
      }),
      answer("No", "secondary", 145, { { hide = ref "Wipe question" } }, { "Escape" }),
    },
  }
end

local function first_page()
  local function action(name, label, icon, tone, y, calls)
    return w.button {
      name = name, text = label, icon = icon, font = 28, tone = tone, at = { 228, y }, size = { 420, 76 },
      on_press = calls,
    }
  end
  return w.box {
    name = "Podoption", languages(), sound_switches("Buttons", { Camera1 = ref "Main camera" }, { -238, 10 }),
    action("Controls", words.controls, "controls", "accent", 54, screen.go "Controller0"),
    action("Wipe", words.wipe, "bin", "danger", -34, { { show = ref "Wipe question" } }),
    sharing(), screen.cross(screen.go "Back20"),
  }
end

-- Each layout in small: a picture of art/hud/controls, its place and its size.
local layouts = {
  { title = words.twin_sticks,
    { "stick", -88, -42, 72 }, { "thumb", -88, -42, 34 }, { "aim_stick", 88, -42, 72 }, { "aim_thumb", 88, -42, 34 },
    { "jump", 24, -54, 26, round = true } },
  { title = words.arcade,
    { "left", -102, -52, 26, round = true }, { "right", -52, -52, 26, round = true },
    { "jump", 38, -54, 26, round = true },
    { "fire", 96, -48, 34, round = true }, { "aim_stick", 98, 14, 54 }, { "aim_thumb", 98, 14, 26 } },
  { title = words.left_handed,
    { "aim_stick", -88, -42, 72 }, { "aim_thumb", -88, -42, 34 }, { "left", 50, -54, 26, round = true },
    { "right", 102, -54, 26, round = true }, { "jump", 76, -10, 26, round = true } },
}

local function layout_page()
  local buttons, marks = {}, {}
  for i in ipairs(layouts) do
    marks[("Con%don"):format(i)] = cards.mark(i == 1)
    marks[("Con%doff"):format(i)] = w.image { name = "Unmarked", active = i ~= 1, colour = "#0d0a1250", margin = 8 }
  end
  for i, layout in ipairs(layouts) do
    local choice = { "Selectcontroller", controllerIndex = i, AK47Shoot = "guns/ak74", source = ref "Navigation" }
    for field, mark in pairs(marks) do choice[field] = ref(mark) end
    local parts = {}
    for n, part in ipairs(layout) do
      local picture, x, y, size = table.unpack(part)
      parts[n] = {
        part.round and w.icon { icon = "hud/controls/round", at = { x, y }, size = size * 1.75 } or false,
        w.icon { icon = "hud/controls/" .. picture, at = { x, y }, size = size },
      }
    end
    buttons[i] = w.touch_area {
      name = "Control" .. i, size = { 288, 264 }, sound = false, components = { w.frame("card"), choice },
      on_press = { { call = "Select" } },
      w.label { text = layout.title, anchor = "top", at = { 0, -16 }, size = { 260, 42 } },
      w.image {
        colour = "#7a5a7c", at = { 0, -28 }, size = { 264, 172 },
        w.image { picture = "menus/shades/above", colour = "#33406e", stretch = true },
        w.image { colour = "#3a2c34", anchor = "bottom", stretch = "x", size = 66 },
        figure.build(roster[1].look, { holds = arsenal.Scar, position = { -24, -20 }, scale = 0.66 }), parts,
      },
      marks[("Con%doff"):format(i)], marks[("Con%don"):format(i)],
    }
  end
  return w.box {
    name = "MenuController", active = false, w.row { at = { 0, 50 }, children = buttons },
    w.label {
      text = words.keyboard, font = 25, bold = false, wrap = true, colour = "faint", at = { 0, -176 },
      size = { 820, 90 },
    },
  }
end

local options = screen.popup {
  name = "Paneloption", title = common.settings, size = { 980, 560 },
  first_page(), layout_page(), screen.cross(screen.go "Back22", { name = "back3", active = false }),
}
table.insert(options.children, wipe_question())
return options
