-- Machinery, weather and scenery.
local kit = require "sounds.kit.layers"
local thump, clang, roar, debris = kit.thump, kit.clang, kit.roar, kit.debris

local function gust(centre, rate, gain)
  return { wave = "noise", bandpass = centre, resonance = 5, tremolo = { rate, 0.9 }, gain = gain }
end

return {
  lift = { loop = true, seconds = 2, loudness = -29, layers = {
    { wave = "saw", pitch = 98, detune = 18, lowpass = 520 },
    { wave = "triangle", pitch = 590, vibrato = { 2, 0.01 }, gain = 0.1 },
    { wave = "square", pitch = 3, highpass = 500, bandpass = 1400, resonance = 9, gain = 0.4 },
  } },
  fire = { loop = true, seconds = 4, loudness = -29, layers = {
    { wave = "noise", lowpass = 340, tremolo = { 1.75, 0.4 }, gain = 0.6 },
    { wave = "crackle", pitch = 28, bandpass = 2600, resonance = 1.5 },
    { wave = "crackle", pitch = 7, bandpass = 900, resonance = 3, gain = 0.8 },
  } },
  wind = { loop = true, seconds = 8, loudness = -32, layers = {
    { wave = "noise", lowpass = 300, tremolo = { 0.25, 0.4 } },
    gust(430, 0.125, 0.8), gust(640, 0.375, 0.5), gust(950, 0.625, 0.25),
  } },
  saw = { loop = true, seconds = 1, loudness = -28, layers = {
    { wave = "saw", pitch = 410, vibrato = { 6, 0.012 }, bandpass = 2300, resonance = 2 },
    { wave = "noise", bandpass = 4300, tremolo = { 41, 0.7 }, gain = 0.5 },
    { wave = "saw", pitch = 82, lowpass = 400, gain = 0.5 },
  } },
  electric = { loop = true, seconds = 2, loudness = -28, layers = {
    { wave = "square", pitch = 100, width = 0.1, lowpass = 3000, tremolo = { 7.5, 0.5 }, gain = 0.5 },
    { wave = "crackle", pitch = 220, highpass = 2500, tremolo = { 3.5, 1 } },
  } },

  gate = { loudness = -21, reverb = 0.3, layers = {
    clang(210, 0.3, { gain = 0.5 }),
    { wave = "saw", pitch = { 55, 85 }, tremolo = { 17, 0.6 }, lowpass = 900, attack = 0.1, hold = 0.7, decay = 0.2,
      gain = 0.5 },
    thump(55, 0.4, { at = 0.9 }), clang(160, 0.6, { at = 0.9, gain = 0.6 }),
  } },
  collapse = { loudness = -16, reverb = 0.3, room = 1.6, layers = {
    roar(900, 140, 2.2, { attack = 0.1, hold = 0.5, tremolo = { 7, 0.5 } }), debris(700, 2, { gain = 0.8 }),
    debris(2100, 2.3), thump(55, 0.4, { gain = 0.6 }), thump(46, 0.6, { at = 0.45, gain = 0.7 }),
    thump(64, 0.4, { at = 0.9, gain = 0.4 }),
  } },
  crate = { loudness = -20, layers = {
    thump(105, 0.15, { gain = 0.7 }), kit.burst(1500, 0.14), debris(520, 0.45, { resonance = 9, gain = 0.9 }),
    debris(1500, 0.4, { resonance = 6 }),
  } },
  radio = { loudness = -27, layers = {
    kit.burst(2000, 0.08, { hold = 0.1, tremolo = { 53, 0.6 } }),
    { pitch = 1320, at = 0.16, attack = 0.004, hold = 0.06, decay = 0.03, gain = 0.4 },
  } },
}
