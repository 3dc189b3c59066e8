-- The paints that backdrops and scenery are drawn in, and how light and distance change them.
-- Because every such picture keeps to these, one drawing serves for any hour at any distance.
local colour = require "prefabs.colour"

local paints = {}

-- Base, shade and highlight.
local materials = {
  stone = { "#98938f", "#77727a", "#b9b3a9" },
  plaster = { "#dcc5a0", "#b69d84", "#f0dfbe" },
  brick = { "#ab5c46", "#84443e", "#c87a58" },
  wood = { "#94663c", "#6b472f", "#bd8c52" },
  leaf = { "#52834a", "#3a6442", "#77a355" },
  pine = { "#35645a", "#264b4b", "#4c8068" },
  sand = { "#d6aa68", "#b3844f", "#eccb8a" },
  snow = { "#dfe9f4", "#adc0da", "#fbfdff" },
  steel = { "#6d7889", "#4e5668", "#97a3b2" },
  rust = { "#a5643a", "#7b4630", "#c5854c" },
  teal = { "#4b8b8e", "#376870", "#70adaa" },
  red = { "#b9493f", "#8b3438", "#d96d55" },
  yellow = { "#e2b23e", "#b5852e", "#f4d470" },
  olive = { "#737a4c", "#555c3c", "#949a62" },
  earth = { "#5c4338", "#45322e", "#765643" },
  coal = { "#353040", "#25212e", "#4a4556" },
  glass = { "#46587a", "#343f5c", "#7e9cbc" },
}

local lamp = "#ffd27a"
local glowing = { "#ff8a30", "#ffe9a0", "#9af06a", "#ff5a4a", "#5ae0ff" }

--- How `paint` looks at `hour`. `air.shadow` (0 to 1) flattens it towards a silhouette; `air.haze` fades it away.
local function seen(paint, hour, air)
  return colour.seen(paint, hour.light, hour.shadow, air.shadow, hour.haze, air.haze)
end

local function recolouring(hour, air)
  local changes = {}
  for _, material in pairs(materials) do
    for _, paint in ipairs(material) do
      changes[paint] = seen(paint, hour, air)
    end
  end
  local function shining(paint, dimming)
    return colour.mix(paint, seen(paint, hour, air), math.min(1, dimming * (air.shadow + air.haze)))
  end
  for _, paint in ipairs(glowing) do
    changes[paint] = shining(paint, 1.4)
  end
  changes[lamp] = hour.lamps and shining(lamp, 0.5) or changes[materials.glass[3]]
  return changes
end

local worked_out = {} -- by hour, then by air

--- The recolouring that shows a whole picture as `seen` shows one paint. What glows shines through the dark.
--- It is shared, so do not change it.
function paints.recolour(hour, air)
  worked_out[hour] = worked_out[hour] or {}
  local known, key = worked_out[hour], air.shadow .. " " .. air.haze
  known[key] = known[key] or recolouring(hour, air)
  return known[key]
end

return paints
