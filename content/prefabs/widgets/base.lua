-- What all widgets share: their place, their children, and the check of their options.
local anchors = {
  top_left = { 0, 1 }, top = { 0.5, 1 }, top_right = { 1, 1 },
  left = { 0, 0.5 }, centre = { 0.5, 0.5 }, right = { 1, 0.5 },
  bottom_left = { 0, 0 }, bottom = { 0.5, 0 }, bottom_right = { 1, 0 },
}

local shared = " name tag active scale rotation at size anchor pivot stretch margin components children "

local base = {}

-- A pair of shares, from such a pair or from the name of an anchor.
function base.point(value)
  if type(value) ~= "string" then return value end
  return anchors[value] or error(("there is no anchor '%s'"):format(value), 4)
end

-- A large menu has thousands of widgets, and every table costs time at load: these share what they can.
local filling = { "Rect", anchorMin = anchors.bottom_left, anchorMax = anchors.top_right }

local function rect(options, default_size)
  local size, stretch = options.size or default_size, options.stretch
  if stretch == nil then stretch = not size end
  if stretch == true and not (options.margin or options.at) then return filling end

  local anchor = base.point(options.anchor or "centre")
  local pivot = base.point(options.pivot) or anchor
  size = size or 0
  if type(size) == "number" then size = { size, size } end
  if not stretch then return { "Rect", anchor = anchor, size = size, pivot = pivot, offset = options.at } end

  local min, max, own = { anchor[1], anchor[2] }, { anchor[1], anchor[2] }, { size[1], size[2] }
  pivot = { pivot[1], pivot[2] }
  for axis, name in ipairs { "x", "y" } do
    if stretch == true or stretch == name then
      local margin = type(options.margin) == "table" and options.margin[axis] or options.margin or 0
      min[axis], max[axis], own[axis], pivot[axis] = 0, 1, -2 * margin, 0.5
    end
  end
  return { "Rect", anchorMin = min, anchorMax = max, size = own, pivot = pivot, offset = options.at }
end

local known_options = setmetatable({}, { __index = function(sets, words)
  sets[words] = {}
  for word in (shared .. words):gmatch("%S+") do sets[words][word] = true end
  return sets[words]
end })

-- Makes a widget's object. `own` has its default `name` and `size` (with none it fills its parent), the words of its
-- further `options`, and the `components` and `children` that come before the caller's.
function base.widget(options, own)
  local known = known_options[own.options or ""]
  for key in next, options do
    if not known[key] and type(key) == "string" then
      error(("a %s has no option '%s'"):format(own.name, key), 3)
    end
  end
  return {
    name = options.name or own.name, tag = options.tag, active = options.active,
    scale = options.scale, rotation = options.rotation,
    components = { rect(options, own.size), own.components or false, options.components or false },
    children = { own.children or false, options[1] ~= nil and { table.unpack(options) }, options.children or false },
  }
end

return base
