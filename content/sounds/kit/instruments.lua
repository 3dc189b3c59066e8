-- The band. An instrument is a list of voices. A pitch is a multiple of the note, but in the drums it is in Hz.
local singing = { 5.5, 0.005 }

return {
  -- Drums
  kick = {
    { pitch = { 190, 50, 0.06 }, drive = 1.8, hold = 0.02, decay = 0.3 },
    { wave = "noise", bandpass = 2800, decay = 0.025, gain = 0.25 },
  },
  snare = {
    { wave = "noise", highpass = 900, lowpass = 8000, decay = 0.26 },
    { wave = "triangle", pitch = { 280, 180, 0.03 }, decay = 0.15, gain = 0.8 },
  },
  clap = {
    { wave = "noise", bandpass = 1400, resonance = 1.5, decay = 0.04 },
    { wave = "noise", bandpass = 1600, resonance = 1.5, at = 0.011, decay = 0.04 },
    { wave = "noise", bandpass = 1500, resonance = 1.2, at = 0.023, decay = 0.22 },
  },
  hat = { { wave = "noise", highpass = 7000, lowpass = 13000, decay = 0.07 } },
  shaker = { { wave = "noise", bandpass = 6500, resonance = 2, attack = 0.015, decay = 0.09 } },
  crash = {
    { wave = "noise", highpass = 3500, lowpass = { 14000, 6000 }, decay = 2.2 },
    { wave = "square", pitch = 417, fm_ratio = 1.47, fm_depth = 9, highpass = 4000, decay = 1.6, gain = 0.3 },
  },
  low_drum = {
    { pitch = { 150, 78, 0.08 }, drive = 1.3, decay = 0.55 },
    { wave = "noise", lowpass = 900, decay = 0.1, gain = 0.4 },
  },
  hand_drum = {
    { pitch = { 520, 390, 0.02 }, fm_ratio = 1.6, fm_depth = { 1.5, 0.1 }, decay = 0.13 },
    { wave = "noise", bandpass = 3200, decay = 0.04, gain = 0.5 },
  },
  wood_block = { { pitch = 930, fm_ratio = 2.3, fm_depth = { 1, 0.1 }, decay = 0.08 } },
  anvil = {
    { pitch = 1130, fm_ratio = 1.41, fm_depth = { 3, 0.5 }, decay = 0.5 },
    { wave = "noise", bandpass = 4200, decay = 0.04, gain = 0.7 },
  },
  steam = { { wave = "noise", bandpass = { 6000, 2500 }, attack = 0.03, decay = 0.6 } },
  timpani = {
    { pitch = { 1.12, 1, 0.05 }, attack = 0.003, decay = 1.3 },
    { pitch = 1.5, decay = 0.8, gain = 0.45 },
    { pitch = 1.99, decay = 0.5, gain = 0.3 },
    { wave = "noise", lowpass = 700, decay = 0.12, gain = 0.5 },
  },

  -- Basses
  round_bass = {
    { wave = "triangle", attack = 0.005, decay = 1.2, sustain = 0.4, release = 0.08 },
    { wave = "saw", lowpass = { 1100, 300, 0.2 }, attack = 0.004, decay = 0.9, sustain = 0.2, release = 0.08,
      gain = 0.6 },
  },
  synth_bass = {
    { wave = "saw", lowpass = { 2200, 380, 0.13 }, resonance = 2, attack = 0.003, decay = 0.5, sustain = 0.4,
      release = 0.05 },
    { attack = 0.003, decay = 0.6, sustain = 0.6, release = 0.05, gain = 0.5 },
  },
  growl_bass = {
    { wave = "square", fm_ratio = 2, fm_depth = { 1.5, 0.2, 0.2 }, detune = 14, drive = 2, lowpass = { 1700, 500, 0.2 },
      resonance = 1.5, attack = 0.003, decay = 0.6, sustain = 0.5, release = 0.05 },
  },

  -- Held
  strings = {
    { wave = "saw", detune = 11, vibrato = { 5, 0.003 }, lowpass = 2000, highpass = 160, attack = 0.2, release = 0.7 },
  },
  choir = {
    { wave = "saw", detune = 9, vibrato = singing, bandpass = 620, resonance = 4, attack = 0.35, release = 0.9 },
    { wave = "saw", detune = -7, vibrato = singing, bandpass = 1080, resonance = 5, attack = 0.4, release = 0.9,
      gain = 0.5 },
  },
  organ = {
    { attack = 0.03, release = 0.3 },
    { pitch = 2, tremolo = { 6, 0.3 }, attack = 0.02, release = 0.3, gain = 0.6 },
    { pitch = 3, tremolo = { 5.3, 0.3 }, attack = 0.02, release = 0.25, gain = 0.35 },
    { pitch = 4, attack = 0.02, release = 0.2, gain = 0.2 },
  },

  -- Leads
  brass = {
    { wave = "saw", detune = 7, vibrato = { 5, 0.003 }, lowpass = { 700, 2700, 0.08 }, resonance = 1, attack = 0.025,
      decay = 0.9, sustain = 0.65, release = 0.18 },
  },
  accordion = {
    { wave = "square", width = 0.3, detune = 13, lowpass = 3000, attack = 0.025, decay = 0.8, sustain = 0.7,
      release = 0.09 },
  },
  reed = {
    { wave = "square", width = 0.2, pitch = { 0.96, 1, 0.06 }, vibrato = { 6, 0.008 }, lowpass = 2600, resonance = 1.6,
      attack = 0.025, decay = 1, sustain = 0.7, release = 0.12 },
  },
  flute = {
    { fm_ratio = 1, fm_depth = 0.6, vibrato = singing, attack = 0.05, decay = 1.5, sustain = 0.7, release = 0.25 },
    { wave = "noise", bandpass = 2400, attack = 0.02, decay = 0.2, gain = 0.08 },
  },
  ghost = {
    { wave = "triangle", pitch = { 0.93, 1, 0.14 }, vibrato = { 6, 0.014 }, attack = 0.09, release = 0.4 },
  },
  synth_lead = {
    { wave = "saw", detune = 12, lowpass = { 5500, 2400, 0.25 }, resonance = 1.3, attack = 0.005, decay = 0.7,
      sustain = 0.55, release = 0.12 },
    { wave = "square", pitch = 0.5, lowpass = 1500, attack = 0.005, decay = 0.7, sustain = 0.5, release = 0.1,
      gain = 0.3 },
  },
  guitar = {
    { wave = "saw", detune = 9, vibrato = { 5.5, 0.003 }, drive = 5, lowpass = 2800, highpass = 110, resonance = 1.3,
      attack = 0.004, decay = 0.8, sustain = 0.55, release = 0.07 },
  },

  -- Struck and plucked
  lute = { { wave = "pluck", lowpass = 3800, decay = 1.2 } },
  piano = {
    { fm_ratio = 1, fm_depth = { 1.8, 0.3, 0.6 }, attack = 0.003, decay = 2.6 },
    { pitch = 2.002, attack = 0.003, decay = 1.2, gain = 0.25 },
  },
  bell = {
    { attack = 0.002, decay = 1.8 },
    { pitch = 2, decay = 1, gain = 0.2 },
    { pitch = 4, decay = 0.5, gain = 0.25 },
  },
  church_bell = { { fm_ratio = 1.4, fm_depth = { 2.5, 0.5 }, decay = 4 }, { decay = 4.5, gain = 0.7 } },
  blip = { { wave = "square", width = 0.35, lowpass = { 4500, 700, 0.12 }, resonance = 2, decay = 0.3 } },
}
