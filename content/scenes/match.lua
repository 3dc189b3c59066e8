-- The online match. The room says which of the arenas is shown.
local arenas = require "prefabs.match.arenas"
local display = require "prefabs.match.display"
local rules = require "prefabs.match.rules"

return { objects = {
  rules(arenas, { ui = ref "Display" }),
  display,
  { name = "Music", components = { { "SoundSource", sound = "music/arena", loop = true, playWhenShown = true } } },
} }
