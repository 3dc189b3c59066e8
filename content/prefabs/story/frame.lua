-- What lies over a story's picture: the two black bars that part to show it, the title card, and the spoken lines.
-- One animator on the canvas takes every parameter that the story's script sets for them.
local brand = require "prefabs.menus.brand"
local cast = require "prefabs.story.cast"
local gestures = require "prefabs.story.gestures"
local w = require "prefabs.widgets"

local black, ember = "#0d0a12", "#ff9a2a"
local top, bottom = 296, -204 -- the picture's edges, from the middle of the screen
local linger = 0.5            -- a line stays this long after its cue has ended

local function once(tracks)
  return { "Animator", clip = { tracks = tracks } }
end

local function bar(name, y, pivot)
  return w.image { name = name, colour = black, stretch = "x", size = 900, pivot = pivot, at = { 0, y } }
end

local function title_card(page)
  return w.box {
    name = "Title card", components = { { "CanvasGroup" } },
    w.image { name = "Dark", colour = black },
    w.image { name = "Glow", picture = "menus/shades/below", colour = "#6a2620", stretch = true }, brand.embers(),
    w.box {
      name = "Words", size = { 1200, 300 }, at = { 0, 20 },
      components = { { "CanvasGroup" }, once {
        ["."] = { alpha = { { 0, 0 }, { 0.5, 1 } }, scale = { { 0, 0.92 }, { 4, 1.02, "out" } } },
        Rule = { scaleX = { { 0.2, 0 }, { 1, 1, "out" } }, optional = true },
      } },
      page.title and {
        w.label { name = "Heading", text = page.heading, font = 34, colour = "gold", size = { 1100, 56 },
          at = { 0, 84 } },
        w.label { name = "Title", text = page.title, font = 88, size = { 1140, 120 } },
        w.image { name = "Rule", colour = ember, size = { 520, 4 }, at = { 0, -74 } },
      } or brand.logo {},
    },
  }
end

local function cameo(speaker, side)
  local backing = speaker.foe and { ["#5fd6ff"] = "#ff5a46", ["#24465c"] = "#54202a" } or {}
  local size = speaker.takes_tea and 1.9 or 2.3 -- the Marshal needs room for his hat
  return w.box {
    name = "Cameo", size = 144, at = { side * 510, 14 },
    w.image { picture = { "story/props/cameo", recolour = backing } },
    { name = "Speaker", position = { side * 4, -44 },
      components = { { "Group" }, { "Animator", clip = gestures.talk } },
      children = { cast.head(speaker, { -side * size, size }) } },
  }
end

--- The company speaks from the left and the Legion from the right; with no speaker it is the narrator, in the middle.
local function line(name, speaker, text)
  local side = speaker and speaker.foe and 1 or -1
  local align = side == 1 and "right" or "left"
  return w.box {
    name = name, active = false, size = { 1200, 140 }, at = { 0, bottom - 78 },
    components = {
      { "CanvasGroup" }, { "SoundSource", sound = "ui/popup", volume = 0.4, playWhenShown = true },
      once { ["."] = { alpha = { { 0, 0 }, { 0.15, 1 } }, x = { { 0, side * 40 }, { 0.3, 0, "back" } } } },
    },
    speaker and {
      cameo(speaker, side),
      w.label { name = "Name", text = speaker.name, font = 24, colour = speaker.foe and "bad" or "accent",
        align = align, size = { 1000, 34 }, at = { -side * 80, 48 } },
      w.label { name = "Words", text = text, font = 36, min_font = 28, wrap = true, align = align,
        vertical_align = "top", size = { 1000, 96 }, at = { -side * 80, -18 } },
    } or w.label { name = "Words", text = text, font = 36, min_font = 28, wrap = true, colour = "gold" },
  }
end

--- The layer that shows a cue's lines in turn, and the lines. Each lasts until the next, or until its `ends`.
local function speech(cue, lines)
  local widgets, spoken, silent = {}, {}, {}
  for i, said in ipairs(lines) do
    local name, ends = ("Line %s %d"):format(cue, i), said.ends or lines[i + 1] and lines[i + 1][1]
    widgets[i] = line(name, said[2], said[3])
    spoken[name] = { shown = { { 0, false }, { said[1] + 0.01, true }, ends and { ends, false } } }
    silent[name] = { shown = { { 0, false } } }
  end
  local last = ("Line %s %d"):format(cue, #lines)
  local closing = { length = linger, tracks = { [last] = { shown = { { 0, not lines[#lines].ends } } } } }
  local layer = {
    start = "silent",
    states = { silent = { clip = { length = 1, tracks = silent } },
      spoken = { clip = { length = 60, tracks = spoken } },
      closing = { clip = closing }, over = {} },
    transitions = {
      { from = "silent", to = "spoken", when = { cue } }, { from = "spoken", to = "closing", when = { "not " .. cue } },
      { from = "closing", to = "over", atEnd = true },
    },
  }
  return layer, widgets
end

local function held(tracks)
  for _, track in pairs(tracks) do
    for property, value in pairs(track) do track[property] = { { 0, value } } end
  end
  return { clip = { length = 1, tracks = tracks } }
end

--- A layer that goes once from one state to another.
local function change(when, blend, before, after)
  return { start = "before", states = { before = held(before), after = held(after) },
    transitions = { { from = "before", to = "after", when = { when }, blend = blend } } }
end

--- The bars are open while "panel" is set, and during a prologue.
local function bars(page)
  local open = { Top = { y = 0 }, Bottom = { y = 0 } }
  local shut = { Top = { y = (bottom - top) / 2 - 2 }, Bottom = { y = (top - bottom) / 2 + 2 } }
  local layer = { start = "shut", states = { shut = held(shut), open = held(open) }, transitions = {
    { from = "shut", to = "open", when = { "panel" }, blend = 0.5 },
    { from = "open", to = "shut", when = { "not panel" }, blend = 0.8 },
  } }
  if page.open_at_once then return { start = "open", states = { open = layer.states.open } } end
  if page.prologue then
    layer.states.prologue = layer.states.open
    table.insert(layer.transitions, { from = "shut", to = "prologue", when = { "start", "stt" }, blend = 0.4 })
    table.insert(layer.transitions, { from = "prologue", to = "shut", when = { "not start" }, blend = 0.5 })
  end
  return layer
end

--- The canvas for a page, which has:
---   heading, title   of its title card, which shows the logo if there are none
---   lines            by the parameter that cues them: `{ seconds after the cue, speaker or false, text, ends = }`;
---                    those under `shown` count from the canvas's showing
---   prologue         the bars also open between the title card and the clearing of "start"
---   open_at_once     there is no title card, and the bars are open from the first
---   overlay          further widgets
--- `skip` is a button that fades when it is too late to press it.
return function(page, skip)
  -- The endings set "start2" as the last line goes; the bars stay open for it.
  local parameters = { start = "bool", stt = "bool", panel = "bool", start2 = "bool" }
  local layers, lines = { bars(page) }, {}
  if not page.open_at_once then
    table.insert(layers, change(page.prologue and "stt" or "panel", 0.35,
      { ["Title card"] = { alpha = 1 } }, { ["Title card"] = { alpha = 0 } }))
  end
  if skip then table.insert(layers, change("stt", 0.2, { Skip = { alpha = 1 } }, { Skip = { alpha = 0 } })) end
  for cue, said in pairs(page.lines) do
    local layer, widgets = speech(cue, said)
    parameters[cue] = "bool"
    if cue == "shown" then layer.start, layer.transitions = "spoken", {} end
    table.insert(layers, layer)
    table.insert(lines, widgets)
  end
  return w.canvas {
    name = "Frame", order = 40,
    components = { { "Animator", controller = { parameters = parameters, layers = layers } } },
    bar("Top", top, "bottom"), bar("Bottom", bottom, "top"),
    not page.open_at_once and title_card(page), lines, page.overlay or false, skip or false,
  }
end
