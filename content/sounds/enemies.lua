-- The other side. Their guns are duller and quieter than the hero's, so that the player can tell the two apart.
local kit = require "sounds.kit.layers"
local shot, burst, thump, clang, whoosh, roar = kit.shot, kit.burst, kit.thump, kit.clang, kit.whoosh, kit.roar

local function death(cry)
  return { loudness = -22, reverb = 0.15, room = 0.6, layers = kit.cry(cry) }
end

local function groan(vowel, from, to, seconds)
  return { loudness = -23, reverb = 0.3, layers = {
    kit.cry { vowel = vowel, from = from, to = to, seconds = seconds, attack = seconds / 4, rasp = 0.9 },
    kit.cry { vowel = "oh", from = from * 0.53, to = to * 0.47, seconds = seconds, attack = seconds / 3, rasp = 0.7 },
  } }
end

local function servo(at, from, to, seconds)
  return { wave = "saw", pitch = { from, to }, bandpass = 1500, resonance = 3, at = at, attack = 0.02,
    hold = seconds, decay = 0.08, gain = 0.4 }
end

return {
  rifle = shot { bark = 900, punch = 120, length = 0.17, crack = 0.2, weight = 0.5, tail = 0.35, loudness = -22 },
  machine_gun = shot { bark = 640, punch = 90, length = 0.14, crack = 0.25, ring = 1.6, tail = 0.3, loudness = -22 },
  sniper = shot { bark = 1400, punch = 80, length = 0.3, crack = 1, tail = 0.6, room = 1.5, loudness = -19 },
  cannon = kit.blast { seconds = 0.9, punch = 44, bright = 1700, loudness = -15.5,
    wreckage = clang(260, 0.35, { at = 0.3, gain = 0.12 }) },
  mortar = { loudness = -19, reverb = 0.3, layers = {
    thump(85, 0.3), burst({ 520, 240 }, 0.35, { resonance = 8 }), whoosh(900, 2200, 0.5, { gain = 0.25 }),
  } },
  rocket = { loudness = -19, reverb = 0.25, layers = {
    thump(70, 0.2), whoosh(1900, 550, 0.9, { attack = 0.04, resonance = 1.3 }), roar(900, 250, 0.6, { gain = 0.6 }),
  } },
  plasma = { loudness = -22, reverb = 0.3, room = 0.6, layers = {
    { wave = "saw", pitch = { 2100, 170 }, detune = 40, lowpass = { 7000, 900 }, resonance = 4, decay = 0.35 },
    { pitch = { 700, 110 }, fm_ratio = 1.5, fm_depth = 3, decay = 0.3, gain = 0.6 },
  } },
  throw = { loudness = -26, layers = whoosh(380, 1300, 0.3) },
  bomb_fall = { loudness = -26, layers = {
    { pitch = { 2300, 600, 3 }, vibrato = { 11, 0.006 }, attack = 0.25, hold = 0.9, decay = 0.4 },
    whoosh(2300, 900, 1.2, { resonance = 8, gain = 0.3 }),
  } },
  hook = { loudness = -22, layers = {
    whoosh(600, 2400, 0.3), kit.debris(3300, 0.45, { pitch = 70, resonance = 25, gain = 0.8 }),
    clang(1300, 0.25, { at = 0.3, gain = 0.5 }),
  } },
  parachute = { loudness = -25, layers = {
    whoosh(400, 900, 0.4, { resonance = 0.8, tremolo = { 24, 0.8 } }), thump(75, 0.18, { at = 0.2 }),
  } },

  flame = { loop = true, seconds = 2, loudness = -22, layers = {
    { wave = "noise", lowpass = 520, tremolo = { 9, 0.35 } },
    { wave = "noise", bandpass = 1700, tremolo = { 14.5, 0.3 }, gain = 0.45 },
    { wave = "crackle", pitch = 60, bandpass = 3000, gain = 0.4 },
  } },
  fuse = { loop = true, seconds = 1.5, loudness = -30, layers = {
    { wave = "noise", bandpass = 6000, resonance = 2, tremolo = { 18, 0.4 }, gain = 0.5 },
    { wave = "crackle", pitch = 130, bandpass = 3800, resonance = 2 },
  } },

  robot = { loudness = -24, reverb = 0.2, room = 0.5, layers = {
    { wave = "square", pitch = 196, fm_ratio = 0.5, fm_depth = 2, bandpass = { 600, 1800 }, resonance = 4,
      hold = 0.12, decay = 0.08 },
    { wave = "square", pitch = 147, fm_ratio = 0.5, fm_depth = 2, bandpass = { 1900, 500 }, resonance = 4,
      at = 0.18, hold = 0.2, decay = 0.15 },
  } },
  robot_step = { loudness = -26, layers = {
    servo(0, 260, 420, 0.08), thump(58, 0.22, { at = 0.12 }), clang(310, 0.2, { at = 0.12, gain = 0.35 }),
  } },
  robot_death = { loudness = -19, reverb = 0.25, layers = {
    servo(0, 900, 45, 0.8), roar(4000, 250, 0.6), kit.debris(4200, 0.8, { gain = 0.7 }),
    clang(230, 0.5, { at = 0.55, gain = 0.6 }), thump(55, 0.3, { at = 0.55 }),
  } },

  zombie_1 = groan("oh", 92, 68, 1),
  zombie_2 = groan("ah", 74, 112, 0.8),
  zombie_3 = groan("eh", 128, 70, 1.2),
  zombie_death = groan("ah", 170, 38, 0.7),
  zombie_bite = { loudness = -21, layers = {
    kit.cry { vowel = "eh", from = 150, to = 90, seconds = 0.18, rasp = 1 }, kit.click(0.14, 1400),
    kit.debris(1100, 0.2, { at = 0.14, gain = 0.9 }),
  } },

  death_1 = death { vowel = "ah", from = 190, to = 90, seconds = 0.45, rasp = 0.5 },
  death_2 = death { vowel = "oh", from = 150, to = 70, seconds = 0.35, rasp = 0.6 },
  death_3 = death { vowel = "eh", from = 260, to = 115, seconds = 0.55, rasp = 0.35 },
}
