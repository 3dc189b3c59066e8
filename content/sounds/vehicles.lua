-- Engines are loops at a steady speed: raise a source's pitch to rev one.
local kit = require "sounds.kit.layers"

-- Cylinders that fire `rate` times a second, through an exhaust that is open up to `exhaust` Hz.
local function engine(rate, exhaust, loudness, more)
  return { loop = true, seconds = 2, loudness = loudness, layers = {
    { wave = "saw", pitch = rate, vibrato = { 3.5, 0.015 }, drive = 2, lowpass = exhaust, resonance = 1.6 },
    { wave = "square", pitch = rate / 2, width = 0.3, lowpass = exhaust / 2, gain = 0.5 },
    { wave = "noise", bandpass = exhaust, tremolo = { rate / 2, 0.9 }, gain = 0.5 },
    more or {},
  } }
end

return {
  car = engine(58, 620, -27),
  jeep = engine(72, 900, -28, { wave = "crackle", pitch = 25, bandpass = 2100, resonance = 6, gain = 0.25 }),
  truck = engine(42, 480, -27, { wave = "noise", bandpass = 1900, resonance = 3, tremolo = { 21, 1 }, gain = 0.2 }),
  tank = engine(34, 380, -25, {
    { wave = "square", pitch = 4.5, highpass = 500, bandpass = 1150, resonance = 22, gain = 0.5 },
    { wave = "crackle", pitch = 45, bandpass = 750, resonance = 9, gain = 0.5 },
    { pitch = 1900, vibrato = { 2.5, 0.03 }, tremolo = { 1.5, 1 }, gain = 0.03 },
  }),
  plane = engine(104, 1300, -25, { wave = "saw", pitch = 107, lowpass = 1000, gain = 0.6 }),

  helicopter = { loop = true, seconds = 2, loudness = -24, layers = {
    { wave = "noise", lowpass = 650, tremolo = { 13, 1.5 } },
    { wave = "saw", pitch = 13, lowpass = 170, resonance = 3, gain = 0.8 },
    { wave = "noise", bandpass = 2400, tremolo = { 13, 0.6 }, gain = 0.15 },
    { wave = "triangle", pitch = 1480, vibrato = { 1, 0.004 }, gain = 0.025 },
  } },

  door = { loudness = -22, reverb = 0.15, room = 0.5, layers = {
    kit.click(0, 1700, 0.6), kit.whoosh(500, 1100, 0.25, { gain = 0.4 }), kit.thump(75, 0.2, { at = 0.25 }),
    kit.clang(290, 0.25, { at = 0.25, gain = 0.4 }),
  } },
  brake = { loudness = -25, reverb = 0.2, layers = {
    { wave = "triangle", pitch = { 1250, 950 }, detune = 70, vibrato = { 31, 0.025 }, attack = 0.05, hold = 0.3,
      decay = 0.3 },
    kit.whoosh(1600, 700, 0.7, { gain = 0.7 }),
  } },
}
