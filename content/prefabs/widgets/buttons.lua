-- Widgets that answer to a finger.
local base = require "prefabs.widgets.base"
local displays = require "prefabs.widgets.displays"
local style = require "prefabs.widgets.style"

local buttons = {}

local pressing = "on_press keys sound interactable refused"

local function pressable(kind, o)
  local sound = o.sound
  if sound == nil then sound = "ui/tap" end
  return { kind, onPress = o.on_press, keys = o.keys, sound = sound or nil, interactable = o.interactable }
end

-- Every button answers a tap while it cannot be pressed: with a sound, and with the note named `refused`, which says
-- why (see notes.lua).
local function refusal(o)
  return { "Refusal", sound = "ui/refuse", note = o.refused }
end

-- An icon, a label, or the label beside the icon. They sit a little high, clear of the frame's lower edge.
local function caption(o, height)
  local icon_size = height * 0.58
  local icon_room = o.icon and icon_size + 4 or 0
  return {
    o.icon and displays.icon {
      icon = o.icon, size = icon_size, anchor = o.text and "left" or "centre", at = { o.text and 16 or 0, 4 },
    } or false,
    o.text and displays.label {
      text = o.text, font = o.font or math.min(height * 0.4, 44), loader = o.loader,
      margin = { 14 + icon_room / 2, 8 }, at = { icon_room / 2, 4 },
    } or false,
  }
end

local function framed(name, frame, default_tone, default_size)
  return function(o)
    local size = o.size or default_size
    return base.widget(o, {
      name = name, options = pressing .. " text icon font tone loader under", size = default_size,
      components = { style.frame(frame, o.tone or default_tone), pressable("Button", o), refusal(o) },
      children = { o.under or false, caption(o, type(size) == "table" and size[2] or size) },
    })
  end
end

buttons.button = framed("Button", "button", "primary", { 260, 76 })
buttons.icon_button = framed("Button", "button", "secondary", 76)
buttons.round_button = framed("Button", "round", "secondary", 80)
buttons.tab = framed("Tab", "tab", "secondary", { 200, 72 })

function buttons.touch_area(o)
  local button = pressable("Button", o)
  button.plain = o.plain
  return base.widget(o, { name = "Button", options = pressing .. " plain", components = { button, refusal(o) } })
end

function buttons.toggle(o)
  local mark = displays.image { name = "On", picture = "ui/frames/switch_on" }
  local toggle = pressable("Toggle", o)
  toggle.on, toggle.mark = o.on, ref(mark)
  return base.widget(o, {
    name = "Toggle", options = pressing .. " on text font loader", size = { o.text and 340 or 104, 72 },
    components = { toggle, refusal(o) },
    children = {
      displays.image { name = "Switch", picture = "ui/frames/switch", anchor = "right", mark },
      o.text and displays.label {
        text = o.text, font = o.font, loader = o.loader, align = "left", margin = { 58, 0 }, at = { -58, 0 },
      } or false,
    },
  })
end

function buttons.field(o)
  local function line(name, text, colour)
    return displays.label {
      name = name, text = text, colour = colour, font = o.font, bold = false, align = "left", margin = { 20, 6 },
    }
  end
  local typed = line("Typed")
  local placeholder = o.placeholder and line("Placeholder", o.placeholder, "#66769a")
  return base.widget(o, {
    name = "Field", size = { 360, 72 },
    options = "text placeholder font max_length keys interactable on_change on_submit on_leave",
    components = { style.frame("well"), {
      "TextField", label = ref(typed), placeholder = placeholder and ref(placeholder), text = o.text,
      maxLength = o.max_length, keys = o.keys, interactable = o.interactable,
      onChange = o.on_change, onSubmit = o.on_submit, onLeave = o.on_leave,
    } },
    children = { typed, placeholder or false },
  })
end

return buttons
