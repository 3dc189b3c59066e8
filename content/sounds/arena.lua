-- The online match.
local kit = require "sounds.kit.layers"
local chimes, whoosh, thump = kit.chimes, kit.whoosh, kit.thump

local function beep(pitch, hold, decay)
  return { wave = "square", pitch = pitch, lowpass = pitch * 4, attack = 0.004, hold = hold, decay = decay }
end

return {
  countdown = { loudness = -21, reverb = 0.2, layers = { beep(440, 0.1, 0.15) } },
  go = { loudness = -18, reverb = 0.3, layers = { beep(880, 0.3, 0.5), beep(1320, 0.3, 0.4), thump(70, 0.3) } },

  jump_pad = { loudness = -21, reverb = 0.2, layers = {
    thump(90, 0.12), { wave = "triangle", pitch = { 150, 760 }, vibrato = { 22, 0.08 }, hold = 0.08, decay = 0.45 },
    whoosh(600, 3500, 0.35, { gain = 0.4 }),
  } },
  portal = { loudness = -21, reverb = 0.5, layers = {
    { pitch = { 1500, 190 }, fm_ratio = 1.5, fm_depth = 2, tremolo = { 26, 0.6 }, attack = 0.03, decay = 0.4 },
    { pitch = { 190, 1700 }, fm_ratio = 1.5, fm_depth = 2, tremolo = { 31, 0.6 }, at = 0.15, attack = 0.1,
      decay = 0.5 },
  } },
  power_up = { loudness = -20, reverb = 0.3, layers = chimes({ 392, 523, 659, 587, 784, 988, 1175 }, 0.045, 0.35) },
  shield = { loudness = -22, reverb = 0.4, layers = {
    { wave = "saw", pitch = { 110, 220, 0.25 }, detune = 20, lowpass = { 300, 2600 }, resonance = 5, attack = 0.12,
      hold = 0.15, decay = 0.6 },
  } },
  spawn = { loudness = -23, reverb = 0.4, layers = { whoosh(500, 5000, 0.4, { resonance = 7 }),
    chimes({ 880, 1319 }, 0.06, 0.5, 0.15) } },

  kill = { loudness = -21, reverb = 0.2, layers = { thump(90, 0.15), chimes({ 1319, 1760 }, 0.05, 0.35) } },

  chat = { loudness = -28, layers = chimes({ 988, 1319 }, 0.07, 0.2) },
}
