-- Menus and the shop. What succeeds rises, and what is left falls.
local kit = require "sounds.kit.layers"
local band = require "sounds.kit.instruments"
local chimes, click, whoosh = kit.chimes, kit.click, kit.whoosh

local function blip(from, to, decay)
  return { wave = "triangle", pitch = { from, to }, attack = 0.002, decay = decay }
end

return {
  tap = { loudness = -26, layers = { click(0, 2800, 0.4), blip(620, 920, 0.09) } },
  back = { loudness = -26, layers = { click(0, 1900, 0.4), blip(640, 360, 0.13) } },
  swoosh = { loudness = -25, reverb = 0.15, layers = whoosh(350, 3200, 0.45) },
  -- What cannot be had: two short, low, falling buzzes.
  refuse = { loudness = -24, layers = {
    { wave = "square", pitch = { 240, 200 }, lowpass = { 1400, 900 }, attack = 0.003, decay = 0.07, gain = 0.5 },
    { wave = "square", pitch = { 220, 170 }, lowpass = { 1400, 900 }, at = 0.1, attack = 0.003, decay = 0.1, gain = 0.5 },
  } },
  popup = { loudness = -24, reverb = 0.15, layers = { blip(280, 900, 0.2), chimes({ 1319 }, 0, 0.25, 0.07) } },

  coin = { loudness = -23, reverb = 0.15, layers = chimes({ 1568, 2349 }, 0.055, 0.35) },
  ruby = { loudness = -22, reverb = 0.5, layers = chimes({ 1760, 2217, 2637, 3520 }, 0.045, 0.6) },
  buy = { loudness = -21, reverb = 0.2, layers = {
    click(0, 1600), kit.debris(5200, 0.4, { at = 0.05, resonance = 45 }), chimes({ 1047, 1568, 2093 }, 0.05, 0.6, 0.08),
  } },
  upgrade = { loudness = -21, reverb = 0.25, layers = {
    click(0, 1800), click(0.05, 2200), click(0.1, 2700), chimes({ 784, 1175 }, 0.08, 0.5, 0.16),
    { wave = "saw", pitch = { 196, 784 }, lowpass = { 500, 3500 }, attack = 0.12, decay = 0.25, gain = 0.3 },
  } },
  unlock = { loudness = -20, reverb = 0.4, layers = {
    click(0, 1200), click(0.1, 2000), whoosh(1500, 7000, 0.6, { gain = 0.2 }),
    chimes({ 523, 784, 1047, 1319, 1568 }, 0.07, 0.9, 0.18),
  } },

  reward = { tempo = 170, loudness = -19, tracks = {
    { band.brass, "g4 c5 e5 . d5+g5 . e5+g5+c6 - - - - - . . . .", reverb = 0.3 },
    { band.bell, ". . . . . . c6 e6 g6 c7 . . . . . .", level = -5, reverb = 0.5 },
  } },
  logo = { tempo = 120, loudness = -16, room = 2, tracks = {
    { band.brass, "d3+a3 . d3+a3 f3+c4 - - g3+d4 - a3+d4+a4 - - - - - - -", reverb = 0.4 },
    { band.timpani, "d2 . d2 f2 . . g2 . d2 . . . . . . .", level = -2, reverb = 0.3 },
    { band.crash, ". x", level = -11, reverb = 0.3, pan = 0.2 },
  } },
}
