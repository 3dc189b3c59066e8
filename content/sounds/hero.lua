-- The hero's body, and what he picks up.
local kit = require "sounds.kit.layers"
local burst, thump, click, whoosh, chimes = kit.burst, kit.thump, kit.click, kit.whoosh, kit.chimes

return {
  step = { loudness = -34, layers = { thump(90, 0.07), burst(1500, 0.07, { attack = 0.008, gain = 0.4 }) } },
  jump = { loudness = -27, layers = {
    burst(900, 0.06, { gain = 0.6 }), whoosh(450, 1700, 0.2),
    { wave = "triangle", pitch = { 140, 300 }, attack = 0.01, decay = 0.2, gain = 0.5 },
  } },
  land = { loudness = -26, layers = {
    thump(70, 0.14), kit.roar(2000, 400, 0.15, { gain = 0.6 }), click(0.04, 2600, 0.15),
  } },
  throw = { loudness = -25, layers = {
    kit.clang(2700, 0.14, { gain = 0.4 }), whoosh(500, 1800, 0.25, { at = 0.06 }),
  } },

  hurt = { loudness = -20, layers = {
    thump(100, 0.1, { gain = 0.7 }), kit.cry { vowel = "uh", from = 175, to = 105, seconds = 0.2, rasp = 0.4 },
  } },
  death = { loudness = -18, reverb = 0.25, layers = {
    kit.cry { vowel = "ah", from = 215, to = 75, seconds = 0.9, rasp = 0.5 }, thump(60, 0.3, { at = 0.7 }),
    kit.roar(1200, 250, 0.3, { at = 0.7, gain = 0.5 }),
  } },

  medkit = { loudness = -21, reverb = 0.3, layers = {
    click(0, 2200, 0.7), whoosh(3000, 7000, 0.3, { gain = 0.4 }), chimes({ 523, 659, 784, 1047 }, 0.08, 0.6, 0.12),
  } },
  pickup_gun = { loudness = -21, reverb = 0.15, layers = {
    click(0, 1500), click(0.1, 2400), thump(110, 0.1, { gain = 0.5 }), chimes({ 587, 880 }, 0.08, 0.4, 0.12),
  } },
  pickup_ammo = { loudness = -23, layers = { click(0, 2000), click(0.06, 2700), chimes({ 1175 }, 0, 0.25, 0.1) } },
  pickup_health = { loudness = -21, reverb = 0.25, layers = chimes({ 659, 831, 988 }, 0.06, 0.45) },
}
