-- Widgets that only show something.
local base = require "prefabs.widgets.base"
local style = require "prefabs.widgets.style"
local text = require "text"

local displays = {}

function displays.image(o)
  return base.widget(o, {
    name = "Image", options = "picture colour border keep_aspect fill fill_mode catches_touches",
    size = o.picture and not o.border and { 0, 0 } or nil,
    components = { {
      "Image", picture = o.picture, colour = o.colour, border = o.border, keepAspect = o.keep_aspect,
      fill = o.fill, fillMode = o.fill_mode, catchesTouches = o.catches_touches,
    } },
  })
end

function displays.icon(o)
  local picture = o.icon
  if type(picture) == "string" and not picture:find("/") then picture = "ui/icons/" .. picture end
  return base.widget(o, {
    name = "Icon", options = "icon colour", size = 48,
    components = { { "Image", picture = picture, colour = o.colour, keepAspect = true } },
  })
end

local function text_component(o, words)
  local size = o.font or 28
  local outline = o.outline
  if outline == nil then outline = o.bold ~= false and style.colours.ink end
  return {
    "Text", text = words, size = size, minSize = o.min_font or size * 0.6, bold = o.bold ~= false, wrap = o.wrap,
    colour = style.colours[o.colour] or o.colour, outline = outline or nil,
    align = o.align, verticalAlign = o.vertical_align, fit = o.fit,
  }
end

local whole = { "Rect", anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }
local language_loader = { { "Loadlanguage", languages = {} } }
for i, language in ipairs(text.languages) do language_loader[1].languages[i] = ref(language) end

function displays.label(o)
  local own = {
    name = "Label", options = "text font min_font bold colour outline align vertical_align wrap fit loader",
  }
  if type(o.text) ~= "table" then
    own.components = { text_component(o, tostring(o.text or "")) }
    return base.widget(o, own)
  end

  if o.fit then error("a translated label cannot take the size of its text", 2) end
  text.check(o.text)
  own.children = {}
  for i, language in ipairs(text.languages) do
    own.children[i] = { name = language, active = i == 1, components = { whole, text_component(o, o.text[i]) } }
  end
  own.components = o.loader ~= false and language_loader
  return base.widget(o, own)
end

function displays.title(o)
  return base.widget(o, {
    name = "Title", options = "text font loader", size = { 420, 76 },
    components = { style.frame("ribbon") },
    children = {
      displays.label { text = o.text, font = o.font or 36, loader = o.loader, margin = { 38, 10 }, at = { 0, 3 } },
    },
  })
end

function displays.amount(o)
  local height = o.size and o.size[2] or 52
  return base.widget(o, {
    name = "Amount", options = "icon text font colour", size = { 170, height },
    components = { style.frame("well") },
    children = {
      displays.icon { icon = o.icon, size = height + 8, anchor = "left", at = { -10, 0 } },
      displays.label {
        name = "Value", text = o.text or "0", font = o.font, colour = o.colour,
        margin = { height / 2 + 6, 4 }, at = { height / 2 - 6, 1 },
      },
    },
  })
end

function displays.bar(o)
  local fill = base.widget({ margin = 3 }, { name = "Fill", components = { style.frame("fill", o.tone or "primary") } })
  return base.widget(o, {
    name = "Bar", options = "value min max tone", size = { 260, 24 },
    components = { style.frame("track"), { "Bar", value = o.value, min = o.min, max = o.max, fill = ref(fill) } },
    children = { fill },
  })
end

-- A word that comes up for `seconds` whenever it is shown afresh, and goes: what a `Refusal` shows.
function displays.note(o)
  local note = base.widget(o, {
    name = "Note", options = "text seconds", size = { 620, 64 },
    components = { style.frame("card") },
    children = { displays.label { text = o.text, font = 28, colour = "gold", margin = { 20, 6 } } },
  })
  note.active = o.active or false
  table.insert(note.components, { "WhenShown", delay = o.seconds or 1.8, calls = { { hide = ref(note) } } })
  return note
end

return displays
