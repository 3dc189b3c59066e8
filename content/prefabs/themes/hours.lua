-- Times of day and kinds of weather, shared by the themes.
--   sky      colours from the top of the view down to the horizon
--   light    multiplies everything but the fighters; shadow is what silhouettes tend to, haze what distance tends to
--   lamps    whether windows and lamps are lit
--   orb      the sun or the moon: where it hangs from the middle of the view, and the colour of its glow
-- Even the nights stay well short of black: dark figures must stand out against them.
local fair = { "cloud_heap", "cloud_small", "cloud_small" }
local streaks = { "cloud_streak" }
local overcast = { "cloud_bank", "cloud_bank", "cloud_streak" }

return {
  dawn = {
    sky = { "#5a78b4", "#d9a6b4", "#ffe0b0" }, light = "#ffe6dc", shadow = "#8a7ca6", haze = "#ecbcb4", lamps = true,
    orb = { "sun", at = { -11, 2 }, colour = "#fff6dc", glow = "#ffd9a0" },
    clouds = { pictures = { "cloud_streak", "cloud_small" }, colour = "#ffe2d6", opacity = 0.6 },
  },
  noon = {
    sky = { "#3f8fd6", "#86c4ec", "#dff0f0" }, light = "#ffffff", shadow = "#8ba3bd", haze = "#b9d9ea",
    orb = { "sun", at = { 9, 9 }, size = 0.7, colour = "#fffdf0", glow = "#fff6c8" },
    clouds = { pictures = fair, colour = "#ffffff", opacity = 0.9 },
  },
  heat = {
    sky = { "#3d9cc4", "#9fd4d4", "#fdeec2" }, light = "#fff8e8", shadow = "#cf9f7c", haze = "#f0dcb8",
    orb = { "sun", at = { 5, 8.5 }, colour = "#ffffff", glow = "#fff2b8" },
    clouds = { pictures = streaks, colour = "#ffffff", opacity = 0.4 },
  },
  dusk = {
    sky = { "#33406e", "#b9677a", "#ffc27d" }, light = "#f6d2c2", shadow = "#5c4270", haze = "#d08c90", lamps = true,
    orb = { "sun", at = { 9, 3 }, size = 1.1, colour = "#ffe9b8", glow = "#ffb95a" },
    clouds = { pictures = streaks, colour = "#f7b4a4", opacity = 0.45 },
  },
  night = {
    sky = { "#0f1436", "#2c4080", "#7c98cc" }, light = "#b0bce8", shadow = "#2f3d78", haze = "#6482bc", lamps = true,
    orb = { "moon", at = { -8, 7.5 }, size = 0.8, colour = "#f2f4ff", glow = "#6f8cdc" }, stars = true,
    clouds = { pictures = streaks, colour = "#8fa2dc", opacity = 0.25 },
  },
  polar_night = {
    sky = { "#0b1230", "#1c4670", "#68b0c0" }, light = "#b4d0ec", shadow = "#2c4c78", haze = "#5a9cb8", lamps = true,
    orb = { "crescent", at = { 12, 8 }, colour = "#f2f8ff", glow = "#3f74a8" }, stars = true,
    clouds = { pictures = { "aurora" }, colour = "#6cffc0", opacity = 0.7, apart = 2.2 },
  },
  witching = {
    sky = { "#16122e", "#403e74", "#8cbcac" }, light = "#c4c8e0", shadow = "#403e70", haze = "#7c98a8", lamps = true,
    orb = { "moon", at = { 6, 5.5 }, size = 1.5, colour = "#f0ffd8", glow = "#8cc8a0" }, stars = true,
    clouds = { pictures = streaks, colour = "#39365e", opacity = 0.7 },
  },
  red_moon = {
    sky = { "#1e1028", "#5c2440", "#c8664e" }, light = "#e8b8b8", shadow = "#58304e", haze = "#b46a68", lamps = true,
    orb = { "moon", at = { -6, 5 }, size = 1.6, colour = "#ffb490", glow = "#e85038" }, stars = true,
    clouds = { pictures = streaks, colour = "#3c1c38", opacity = 0.6 },
  },
  storm = {
    sky = { "#2c3a52", "#648098", "#c4d4cc" }, light = "#ccdae4", shadow = "#546c88", haze = "#9cb4c0", lamps = true,
    clouds = { pictures = overcast, colour = "#66768a", opacity = 0.85 },
  },
  mist = {
    sky = { "#7f9aa8", "#b4c6c6", "#e2e8dc" }, light = "#e4ece8", shadow = "#8ca0a2", haze = "#c2d0cc",
    orb = { "sun", at = { -5, 6 }, size = 0.8, colour = "#f4f6e8", glow = "#eef0d8" },
    clouds = { pictures = overcast, colour = "#dce6e4", opacity = 0.35 },
  },
  whiteout = {
    sky = { "#7488a6", "#a6b8cf", "#d6e0ec" }, light = "#e4ecf8", shadow = "#8ea2c0", haze = "#bccadc", lamps = true,
    clouds = { pictures = overcast, colour = "#c8d4e4", opacity = 0.6 },
  },
  sandstorm = {
    sky = { "#96603e", "#cf9458", "#eec488" }, light = "#ffe2bc", shadow = "#b07c54", haze = "#dca86c",
    orb = { "sun", at = { -7, 7 }, size = 0.9, colour = "#f8dca8", glow = "#f0c078" },
    clouds = { pictures = overcast, colour = "#e0ac70", opacity = 0.5 },
  },
  smog = {
    sky = { "#4a6468", "#9aa484", "#ecd898" }, light = "#f4eed4", shadow = "#717e74", haze = "#bcbc90",
    orb = { "sun", at = { 10, 6 }, colour = "#fff4c4", glow = "#f0dc88" },
    clouds = { pictures = overcast, colour = "#c4c49c", opacity = 0.4 },
  },
  blaze = {
    sky = { "#281826", "#84363a", "#f89a4c" }, light = "#f4c4ac", shadow = "#543044", haze = "#cc7c5c", lamps = true,
    clouds = { pictures = overcast, colour = "#46262f", opacity = 0.7 },
  },
  -- Under a roof the sky is only the gloom above the walls, and light falls through it in `shafts` of a colour.
  work_lights = {
    sky = { "#1c2234", "#3c485c", "#56687c" }, light = "#f0f4f8", shadow = "#4c5a78", haze = "#94acbc", lamps = true,
    shafts = "#e4f4ff",
  },
  standby = {
    sky = { "#0c0e20", "#1c2040", "#2c3458" }, light = "#a4b0e4", shadow = "#242850", haze = "#3c4884", lamps = true,
    shafts = "#6c84e0",
  },
  firelight = {
    sky = { "#20141f", "#48303a", "#74463e" }, light = "#fcd8c0", shadow = "#5c3c4c", haze = "#c88460", lamps = true,
    shafts = "#ffb868",
  },
  skylight = {
    sky = { "#46647c", "#86a8b4", "#b4ccc8" }, light = "#dcf0f4", shadow = "#84a8b8", haze = "#b8d4d8", lamps = true,
    shafts = "#fff4d0",
  },
  melt_light = {
    sky = { "#5c3440", "#a8705c", "#e0a878" }, light = "#ffe4cc", shadow = "#b4806c", haze = "#e8b488", lamps = true,
    shafts = "#ffd9a0",
  },
  blaze_within = {
    sky = { "#301420", "#743034", "#c0604c" }, light = "#f8b8a4", shadow = "#8c4448", haze = "#d87860", lamps = true,
    shafts = "#ff9c58",
  },
  ghost_light = {
    sky = { "#121826", "#2c3c44", "#446058" }, light = "#c4d8dc", shadow = "#38485c", haze = "#709c98", lamps = true,
    shafts = "#c0ffd8",
  },
  ice_light = {
    sky = { "#16284c", "#3c6c98", "#6cb0cc" }, light = "#d0ecff", shadow = "#4478a4", haze = "#88cce4", lamps = true,
    shafts = "#d8f8ff",
  },
}
