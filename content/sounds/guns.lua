-- The hero's weapons. A shot is one round: an automatic gun plays it again for each.
local kit = require "sounds.kit.layers"
local shot, click, burst = kit.shot, kit.click, kit.burst

local function slide(at, from, to)
  return kit.whoosh(from, to, 0.12, { at = at, resonance = 4, gain = 0.35 })
end

return {
  p2000 = shot { bark = 1500, punch = 130, length = 0.17, action = click(0.035, 3400, 0.4) },
  five_seven = shot { bark = 2500, punch = 175, length = 0.15, crack = 1, ring = 1.8, weight = 0.5 },
  desert_eagle = shot { bark = 850, punch = 72, length = 0.38, crack = 0.9, tail = 0.4, room = 1, loudness = -16,
    action = kit.clang(1250, 0.22, { gain = 0.15 }) },

  remington = shot { bark = 560, punch = 56, length = 0.45, weight = 1, ring = 0.6, tail = 0.3, loudness = -15,
    action = { click(0.25, 1700, 0.5), click(0.35, 2400, 0.6) } },
  benelli = shot { bark = 820, punch = 68, length = 0.34, crack = 1, ring = 0.5, tail = 0.3, loudness = -15.5,
    action = click(0.09, 2800, 0.4) },

  scorpion = shot { bark = 2700, punch = 210, length = 0.08, weight = 0.45, tail = 0.1, loudness = -21,
    action = burst(2200, 0.07, { at = 0.028 }) },
  uzi = shot { bark = 1900, punch = 165, length = 0.1, ring = 2.5, tail = 0.12, loudness = -20.5,
    action = click(0.02, 4200, 0.4) },
  mp5 = shot { bark = 1250, punch = 145, length = 0.12, crack = 0.35, ring = 1.5, tail = 0.12, loudness = -20.5 },

  xm8 = shot { bark = 1700, punch = 112, length = 0.15, loudness = -19.5,
    action = { wave = "saw", pitch = { 1500, 260 }, lowpass = 4000, decay = 0.09, gain = 0.3 } },
  m4a1 = shot { bark = 2000, punch = 105, length = 0.18, crack = 1, loudness = -19,
    action = kit.clang(2300, 0.12, { gain = 0.1 }) },
  scar = shot { bark = 1050, punch = 78, length = 0.23, crack = 0.8, weight = 0.9, tail = 0.3, loudness = -18.5 },
  akms = shot { bark = 720, punch = 88, length = 0.21, ring = 1.8, loudness = -18.5, action = click(0.045, 1900, 0.5) },
  ak74 = shot { bark = 1150, punch = 98, length = 0.18, ring = 2.2, loudness = -19, action = click(0.04, 2500, 0.5) },

  -- Silenced: a puff, and the bolt.
  as_val = { loudness = -21, layers = {
    burst({ 3200, 800 }, 0.12, { attack = 0.004, resonance = 2.5 }), kit.thump(150, 0.08, { gain = 0.6 }),
    click(0.03, 3600, 0.6),
  } },

  minigun = shot { bark = 950, punch = 95, length = 0.1, tail = 0.15, loudness = -20,
    action = { wave = "saw", pitch = 620, bandpass = 1900, resonance = 3, hold = 0.06, decay = 0.06, gain = 0.2 } },
  car_gun = shot { bark = 620, punch = 62, length = 0.24, weight = 1, loudness = -18,
    action = kit.clang(540, 0.14, { at = 0.03, gain = 0.2 }) },

  rocket = { loudness = -17, reverb = 0.2, layers = {
    kit.thump(80, 0.2), kit.whoosh(500, 2800, 0.8, { attack = 0.03, resonance = 1.2 }), kit.roar(1500, 300, 0.7),
  } },
  knife = { loudness = -22, layers = {
    kit.whoosh(900, 5200, 0.16), kit.clang(3300, 0.3, { at = 0.06, attack = 0.02, gain = 0.12 }),
  } },

  reload_pistol = { loudness = -25, layers = {
    click(0, 3000, 0.6), slide(0.04, 2500, 1400), click(0.3, 1900), slide(0.44, 1800, 3600), click(0.56, 3300),
  } },
  reload_rifle = { loudness = -24, layers = {
    click(0, 2100, 0.7), slide(0.05, 1800, 900), click(0.34, 1300), kit.thump(140, 0.07, { at = 0.34, gain = 0.5 }),
    slide(0.48, 1200, 2800), click(0.57, 2700, 0.7), click(0.68, 1900),
  } },
  reload_shotgun = { loudness = -24, layers = {
    click(0, 1200, 0.6), click(0.17, 1300, 0.6), click(0.34, 1400, 0.6), slide(0.5, 900, 2000), click(0.6, 1700),
    slide(0.64, 2200, 1100), click(0.75, 2400),
  } },
  dry = { loudness = -30, layers = click(0, 3200) },
  switch = { loudness = -27, layers = { slide(0, 700, 1900), click(0.09, 1800, 0.7), click(0.15, 2800) } },
  shell = { loudness = -35, layers = {
    kit.clang(3900, 0.1), kit.clang(4300, 0.08, { at = 0.09, gain = 0.5 }),
    kit.clang(4100, 0.12, { at = 0.15, gain = 0.3 }),
  } },
}
