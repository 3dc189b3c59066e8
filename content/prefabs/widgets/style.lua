-- The colours and frames of every screen.
local style = {}

style.colours = {
  ink = "#1b1622",
  text = "#ffffff",
  faint = "#a9b8d2",
  accent = "#5fd6ff",
  gold = "#ffd35a",
  good = "#8fe565",
  bad = "#ff7a66",
  veil = "#0d0a12b8",
}

-- Buttons, tabs and bars are drawn in the primary's greens: highlight, upper half, lower half, edge.
local drawn_in = { "#c4f7a4", "#6fd046", "#55b838", "#2f7a2c" }
local tones = {
  primary = drawn_in,
  secondary = { "#b9cdee", "#6483b8", "#516ea2", "#324670" },
  accent = { "#c8f2ff", "#45c2f0", "#2ba3da", "#1a6a9c" },
  gold = { "#fff0b0", "#ffc23c", "#f5a21f", "#b0661a" },
  danger = { "#ffc4b8", "#f25c48", "#dc4234", "#94262a" },
}

-- A picture of ui/frames in one of the tones.
function style.toned(frame, tone)
  local colours = tones[tone] or error(("there is no tone '%s'"):format(tone), 3)
  local recolour = {}
  for i, from in ipairs(drawn_in) do recolour[from] = colours[i] end
  return { "ui/frames/" .. frame, recolour = recolour }
end

local borders = {
  panel = 46, card = 18, well = 16, plate = 16, chosen = 22, button = 26, tab = 24, ribbon = 37, track = 10, fill = 7,
  pill = 5,
}

-- The component that stretches a frame over its object. `fields` are further ones of the Image.
function style.frame(frame, tone, fields)
  local image = { "Image", picture = tone and style.toned(frame, tone) or "ui/frames/" .. frame }
  image.border = borders[frame]
  for field, value in pairs(fields or {}) do image[field] = value end
  return image
end

return style
