-- Widgets that hold others.
local base = require "prefabs.widgets.base"
local displays = require "prefabs.widgets.displays"
local style = require "prefabs.widgets.style"

local containers = {}

function containers.canvas(o)
  return {
    name = o.name or "Canvas", tag = o.tag, active = o.active, position = o.position,
    components = { { "Canvas", order = o.order, world = o.world }, o.components or false },
    children = { { table.unpack(o) }, o.children or false },
  }
end

function containers.box(o)
  return base.widget(o, { name = "Box" })
end

function containers.dimmer(o)
  return base.widget(o, {
    name = "Dimmer", options = "colour",
    components = { { "Image", colour = o.colour or style.colours.veil, catchesTouches = true } },
  })
end

function containers.panel(o)
  local title_width = o.size and math.min(o.size[1] - 120, 480) or 480
  return base.widget(o, {
    name = "Panel", options = "title loader",
    components = { style.frame("panel", nil, { catchesTouches = true }) },
    children = o.title and {
      displays.title { text = o.title, loader = o.loader, anchor = "top", at = { 0, 30 }, size = { title_width, 76 } },
    },
  })
end

for frame, name in pairs { card = "Card", well = "Well", plate = "Plate", chosen = "Chosen" } do
  containers[frame] = function(o)
    return base.widget(o, {
      name = name, options = "colour", components = { style.frame(frame, nil, { colour = o.colour }) },
    })
  end
end

local function lined_up(name, direction)
  return function(o)
    return base.widget(o, {
      name = name, options = "spacing padding align columns", size = { 0, 0 },
      components = { {
        "Layout", direction = direction, lineLength = o.columns, spacing = o.spacing or 16, padding = o.padding,
        align = base.point(o.align), fit = not o.size,
      } },
    })
  end
end

containers.row = lined_up("Row", "horizontal")
containers.column = lined_up("Column", "vertical")
containers.grid = lined_up("Grid", "horizontal")

local function scroll_bar(direction, shown)
  local across = direction == "vertical" and { anchor = "right", stretch = "y" } or { anchor = "bottom", stretch = "x" }
  local handle = base.widget({}, {
    name = "Handle", components = { style.frame("pill", nil, { colour = style.colours.faint }) },
  })
  return base.widget({ anchor = across.anchor, stretch = across.stretch, size = shown and 10 or 0, margin = 6 }, {
    name = "ScrollBar",
    components = { { "ScrollBar", direction = direction, handle = shown and ref(handle) or nil } },
    children = shown and { handle },
  })
end

function containers.scroll_list(o)
  local direction = o.direction or "vertical"
  local vertical = direction == "vertical"
  local content = base.widget({
    anchor = vertical and "top" or "left", stretch = vertical and "x" or "y",
    components = o.content_components, children = { { table.unpack(o) }, o.children or false },
  }, {
    name = o.content_name or "Content",
    components = { {
      "Layout", direction = o.lines and (vertical and "horizontal" or "vertical") or direction, lineLength = o.lines,
      spacing = o.spacing or 12, padding = o.padding or 16, align = base.point(o.align), fit = true,
    } },
  })
  local bar = scroll_bar(direction, o.bar ~= false)

  local outer = {}
  for key, value in pairs(o) do
    if type(key) == "string" and key ~= "children" then outer[key] = value end
  end
  return base.widget(outer, {
    name = "List", options = "direction lines spacing padding align bar content_name content_components",
    components = { { "ScrollView", direction = direction, content = ref(content), bar = ref(bar) } },
    children = { content, bar },
  })
end

return containers
