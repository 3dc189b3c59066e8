-- The frames that the main menu's screens share: see docs/menus.md.
local text = require "text"
local w = require "prefabs.widgets"

local screen = {}

--- The calls that run a handler of `MenuButtons`.
function screen.go(handler, argument)
  return { { call = handler, on = ref "Navigation", with = argument } }
end

local function contents(o) return { { table.unpack(o) }, o.children or false } end

--- The name of a screen, beside the back button.
function screen.heading(title)
  return w.label {
    name = "Heading", text = title, font = 48, align = "left", anchor = "top_left", at = { 112, -20 },
    size = { 620, 72 },
  }
end

--- The back button of the top left corner, which Escape presses too.
function screen.back(o)
  return w.icon_button {
    name = o.name or "Back", active = o.active, icon = "back", anchor = "top_left", at = { 18, -18 },
    keys = { "Escape" }, sound = false, on_press = screen.go(o.handler),
  }
end

--- Darkens the scene, however far the pop-up that it is in has grown.
function screen.shade()
  return w.dimmer { name = "Shade", size = 20000 }
end

--- A hidden screen that fills the display. The top 110 pixels are for its `title`, the back button and the wallet.
function screen.page(o)
  return w.box {
    name = o.name, active = false, components = o.components,
    children = { screen.shade(), o.title and screen.heading(o.title) or false, contents(o) },
  }
end

--- What a pop-up starts as: shown, at scale 0 and taking no touches. One whose group lies further down is `open`.
function screen.collapsed(o)
  return w.box {
    name = o.name, scale = 0, components = { { "CanvasGroup", blocksInput = o.open or false }, o.components or false },
    children = contents(o),
  }
end

--- The cross on the corner of a panel, which Escape presses too.
function screen.cross(calls, o)
  return w.round_button {
    name = o and o.name or "Close", active = o and o.active, icon = "close", tone = "danger", anchor = "top_right",
    at = { 22, 22 }, keys = { "Escape" }, sound = "ui/back", on_press = calls,
  }
end

--- A pop-up with a panel of `size` and a `title`, over a darkened scene. Its cross runs the handler `close`.
function screen.popup(o)
  return screen.collapsed {
    name = o.name, components = o.components, screen.shade(),
    w.panel {
      title = o.title, size = o.size, at = o.at or { 0, -24 },
      children = { contents(o), o.close and screen.cross(screen.go(o.close)) or false },
    },
  }
end

--- A square button with an icon over its name. `picture` is a widget to show in place of the `icon`.
function screen.tile(o)
  return w.button {
    name = o.name, active = o.active, tone = o.tone or "secondary", anchor = o.anchor, at = o.at,
    size = o.size or { 136, 120 }, sound = false, on_press = o.on_press,
    w.box { anchor = "top", at = { 0, -42 }, size = 0, o.picture or w.icon { icon = o.icon, size = 60 } },
    w.label { text = o.text, font = 23, anchor = "bottom", at = { 0, 14 }, size = { (o.size or { 136 })[1] - 16, 32 } },
  }
end

--- The loader that `MenuButtons` switches on when it shows a panel. It loads the language of the panel's title.
function screen.language_loader(panel)
  local languages = {}
  for i, language in ipairs(text.languages) do languages[i] = ref(panel .. "/Title/" .. language) end
  return { "Loadlanguage", languages = languages }
end

--- The calls that show one of the objects and hide the others.
function screen.only(chosen, objects)
  local calls = {}
  for i, object in ipairs(objects) do calls[i] = { [i == chosen and "show" or "hide"] = ref(object) } end
  return calls
end

return screen
