-- Turns a look into the recoloured picture of every part of the figure.
--
-- A look names parts of `art/figure/` (head, face, headgear, torso, pack), a style of arms ("sleeves", "bare",
-- "armoured", "bones") and of legs ("trousers", "armoured", "bones"), and base colours (cloth, trousers, hat, gear,
-- accent, skin, hair). Everything has a default, and shades and highlights follow from the base colours.
local mix = require("prefabs.colour").mix

local wardrobe = {}

local arm_styles = {
  sleeves = { "sleeve", "forearm" }, bare = { "bare", "bare_forearm" }, armoured = { "pauldron", "gauntlet" },
  bones = { "bone", "bone" },
}
local leg_styles = {
  trousers = { "thigh", "shin" }, armoured = { "armoured_thigh", "armoured_shin" }, bones = { "bone", "bone" },
}

-- The colours that each material is drawn in: base, shade and highlight.
local drawn_in = {
  cloth = { "#6f8f4a", "#516c38", "#9dbb6b" },
  gear = { "#4a5340", "#343c2e", "#6b775a" },
  accent = { "#39b6e6", "#1f7fae" },
  skin = { "#eab083", "#c98a63" },
  hair = { "#5a3a26", "#3d2619" },
}

local function palette(look, cloth)
  local recolour = {}
  for material, drawn in pairs(drawn_in) do
    local base = material == "cloth" and cloth or look[material]
    if base then
      local tones = { base, mix(base, "#2a1424", material == "skin" and 0.2 or 0.3), mix(base, "#fffbe8", 0.27) }
      for tone, colour in ipairs(drawn) do recolour[colour] = tones[tone] end
    end
  end
  return recolour
end

local function dressed(look)
  local top, bottom, hat = palette(look), palette(look, look.trousers), palette(look, look.hat)
  local function picture(sheet, name, recolour)
    return name and { "figure/" .. sheet .. "/" .. name, recolour = recolour } or nil
  end
  local arms, legs = arm_styles[look.arms or "sleeves"], leg_styles[look.legs or "trousers"]
  return {
    head = picture("heads", look.head or "stern", top),
    face = picture("faces", look.face, top),
    headgear = picture("headgear", look.headgear, hat),
    torso = picture("torsos", look.torso or "vest", top),
    pack = picture("packs", look.pack, top),
    arm = picture("arms", arms[1], top),
    forearm = picture("arms", arms[2], top),
    thigh = picture("legs", legs[1], bottom),
    shin = picture("legs", legs[2], bottom),
    boot = "figure/legs/boot",
  }
end

local worn = {}

--- The pictures of a look by part. Parts that it does without are missing. They are shared, so do not change them.
function wardrobe.pictures(look)
  worn[look] = worn[look] or dressed(look)
  return worn[look]
end

return wardrobe
