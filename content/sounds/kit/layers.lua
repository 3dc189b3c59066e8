-- The gestures that effects are built from. Each returns a voice or a list of voices; `more` overrides their fields.
local layers = {}

local function with(voice, more)
  for key, value in pairs(more or {}) do voice[key] = value end
  return voice
end

-- The weight of a blow: a low tone that drops.
function layers.thump(pitch, decay, more)
  return with({ pitch = { pitch * 2.6, pitch, decay / 4 }, decay = decay, drive = 1.5 }, more)
end

-- A burst of noise around one frequency.
function layers.burst(centre, decay, more)
  return with({ wave = "noise", bandpass = centre, resonance = 1, decay = decay }, more)
end

-- Noise that starts bright and closes down to a rumble.
function layers.roar(bright, dull, decay, more)
  return with({ wave = "noise", lowpass = { bright, dull, decay / 2 }, decay = decay }, more)
end

-- Air rushing past.
function layers.whoosh(from, to, seconds, more)
  return with({ wave = "noise", bandpass = { from, to }, resonance = 2, attack = seconds * 0.35,
    decay = seconds }, more)
end

-- Struck metal.
function layers.clang(pitch, decay, more)
  return with({ pitch = pitch, fm_ratio = 1.41, fm_depth = { 3.5, 0.6 }, decay = decay }, more)
end

-- Fragments that fall, thick at first and then one by one.
function layers.debris(centre, decay, more)
  return with({ wave = "crackle", pitch = { 400, 25 }, bandpass = centre, resonance = 2.5, hold = decay / 4,
    decay = decay, gain = 0.5 }, more)
end

-- A small mechanism snapping home.
function layers.click(at, centre, gain)
  gain = gain or 1
  return {
    layers.burst(centre, 0.05, { at = at, resonance = 5, gain = gain }),
    layers.burst(centre * 0.37, 0.08, { at = at, resonance = 7, gain = gain * 0.6 }),
  }
end

-- Small bells, one after another.
function layers.chimes(pitches, gap, decay, at)
  local voices = {}
  for i, pitch in ipairs(pitches) do
    voices[i] = { pitch = pitch, fm_ratio = 2, fm_depth = { 1.4, 0.1 }, at = (at or 0) + (i - 1) * gap, decay = decay,
      gain = 0.7 }
  end
  return voices
end

local formants = {
  ah = { 730, 1150, 2500 }, uh = { 600, 1050, 2400 }, oh = { 470, 820, 2500 }, eh = { 540, 1750, 2500 },
}

-- A throat: a buzz through the resonances of a vowel, which slacken as the breath runs out. `rasp` is from 0 to 1.
function layers.cry(cry)
  local shape = { attack = cry.attack or 0.02, hold = cry.seconds * 0.4, decay = cry.seconds }
  local voices = { with({ wave = "noise", bandpass = 1400, gain = 0.1 + cry.rasp * 0.15 }, shape) }
  for i, formant in ipairs(formants[cry.vowel]) do
    voices[i + 1] = with({ wave = "saw", pitch = { cry.from, cry.to, cry.seconds * 2 }, vibrato = { 9, 0.025 },
      tremolo = { 37, cry.rasp }, bandpass = { formant, formant * 0.8 }, resonance = 5, gain = 1 / i }, shape)
  end
  return voices
end

-- A shot: the crack of the muzzle, the bark that tells the gun, the punch, and what comes back from the street.
function layers.shot(gun)
  return {
    loudness = gun.loudness or -18, reverb = gun.tail or 0.2, room = gun.room or 0.6,
    layers = {
      { wave = "noise", highpass = 2800, lowpass = 11000, decay = 0.05, gain = gun.crack or 0.6 },
      layers.burst({ gun.bark * 1.6, gun.bark * 0.6 }, gun.length, { hold = 0.012, resonance = gun.ring or 1 }),
      layers.roar(gun.bark * 2, 220, gun.length * 1.7, { gain = 0.55 }),
      layers.thump(gun.punch, gun.length * 0.8, { gain = gun.weight or 0.7, drive = 2.5 }),
      gun.action or {},
    },
  }
end

-- An explosion that rumbles for `seconds`.
function layers.blast(blast)
  return {
    loudness = blast.loudness or -14, reverb = 0.25, room = blast.seconds,
    layers = {
      layers.burst({ 2600, 700 }, 0.18, { gain = 0.7, resonance = 0.6 }),
      layers.roar(blast.bright or 3000, 170, blast.seconds, { hold = 0.05 }),
      layers.roar(500, 90, blast.seconds * 1.4, { attack = 0.04, tremolo = { 13, 0.4 }, gain = 0.7 }),
      layers.thump(blast.punch, blast.seconds * 0.55, { drive = 3, gain = 0.7 }),
      blast.wreckage or layers.debris(1700, blast.seconds, { at = 0.12, gain = 0.25 }),
    },
  }
end

return layers
