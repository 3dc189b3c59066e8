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

local function rect(options, default_size)
  local anchor = base.point(options.anchor or "centre")
  local size = options.size or default_size or { 0, 0 }
  if type(size) == "number" then size = { size, size } end
  local stretch = options.stretch
  if stretch == nil then stretch = not (options.size or default_size) end

  local min, max, own = { anchor[1], anchor[2] }, { anchor[1], anchor[2] }, { size[1], size[2] }
  local pivot = { table.unpack(base.point(options.pivot) or anchor) }
  for axis, name in ipairs { "x", "y" } do
    if stretch == true or stretch == name then
      local margin = type(options.margin) == "table" and options.margin[axis] or options.margin or 0
      min[axis], max[axis], own[axis], pivot[axis] = 0, 1, -2 * margin, 0.5
    end
  end
  return { "Rect", anchorMin = min, anchorMax = max, size = own, pivot = pivot, offset = options.at }
end

-- Makes a widget's object. `own` has its default `name` and `size` (with none it fills its parent), the words of its
-- further `options`, and the `components` and `children` that come before the caller's.
function base.widget(options, own)
  local known = shared .. (own.options or "") .. " "
  for key in pairs(options) do
    if type(key) == "string" and not known:find(" " .. key .. " ", 1, true) then
      error(("a %s has no option '%s'"):format(own.name, key), 3)
    end
  end
  return {
    name = options.name or own.name, tag = options.tag, active = options.active,
    scale = options.scale, rotation = options.rotation,
    components = { rect(options, own.size), own.components or false, options.components or false },
    children = { own.children or false, { table.unpack(options) }, options.children or false },
  }
end

return base
