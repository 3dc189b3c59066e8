-- A bit of everything that the engine does: a figure that drops onto the ground and runs on the spot, a stick, a
-- button that sets off a blast, and a label. Try `cinderfront --scene tests/scenes/showcase.lua`.
local backdrop = require "prefabs.kit.backdrop"
local effects = require "prefabs.effects"
local figure = require "prefabs.figure"
local ground = require "prefabs.kit.ground"
local terrain = require "prefabs.kit.terrain"

local theme = require("prefabs.themes").old_town.dusk
local land = ground.lay { ground.flat(24), ground.hill(30, 3) }
local look = require("prefabs.heroes.roster")[1].look
local rifle = require("prefabs.heroes.arsenal").second_slot[1]

local function disc(size, colour, anchor, offset)
  return {
    { "Rect", size = { size, size }, anchor = anchor, offset = offset },
    { "Image", picture = "effects/particles/ring", colour = colour },
  }
end

local function label(text, size)
  return { "Text", text = text, size = size, bold = true, outline = "#1b1622" }
end

return { objects = {
  { name = "Camera", tag = "MainCamera", position = { 20, 8.4 }, components = { { "Camera" } } },
  backdrop(theme, land),
  terrain(theme, land),
  { name = "Runner", position = { 14, 6 },
    components = { { "Body", fixedRotation = true }, { "BoxCollider", size = { 1.6, 5 }, offset = { 0, 2.5 } } },
    children = { figure.build(look, { holds = rifle, clip = figure.clips.run }) } },
  effects.blast { name = "Blast", at = { 28, 4 }, active = false },
  { name = "Controls", components = { { "Canvas" } }, children = {
    { name = "Title", components = {
      { "Rect", size = { 900, 70 }, anchor = { 0.5, 1 }, offset = { 0, -60 } }, label("Вперёд, боец! Größe, ação ★", 48) } },
    { name = "Small print", components = {
      { "Rect", size = { 900, 30 }, anchor = { 0.5, 1 }, offset = { 0, -110 } },
      { "Text", text = "Съешь же ещё этих мягких булок. The quick brown fox jumps: 0123456789", size = 18 } } },
    { name = "Stick",
      components = { disc(150, "#ffffff", { 0, 0 }, { 130, 100 }),
        { "Stick", thumb = ref "Thumb", radius = 50, horizontal = "Horizontal2", left = "A", right = "D" } },
      children = { { name = "Thumb", components = disc(70, "#38d6f0") } } },
    { name = "Fire",
      components = { disc(130, "#ff9a2e", { 1, 0 }, { -130, 100 }),
        { "Button", keys = "Space", onPress = { { hide = ref "Blast" }, { show = ref "Blast" } } } },
      children = { { name = "Label", components = { { "Rect", size = { 100, 40 } }, label("Огонь", 26) } } } },
  } },
} }
