-- Explosions, from a shell's pop to a boss going up.
local kit = require "sounds.kit.layers"
local blast, clang, debris = kit.blast, kit.clang, kit.debris

return {
  small = blast { seconds = 0.55, punch = 85, loudness = -17 },
  grenade = blast { seconds = 1.1, punch = 58, bright = 4500 },
  rocket = blast { seconds = 1.4, punch = 50, wreckage = kit.whoosh(3500, 500, 0.9, { attack = 0.02, gain = 0.4 }) },
  barrel = blast { seconds = 1.3, punch = 62, wreckage = {
    clang(190, 0.7, { gain = 0.35 }), kit.whoosh(300, 1300, 0.9, { at = 0.1, resonance = 0.8, gain = 0.4 }),
  } },
  vehicle = blast { seconds = 1.9, punch = 46, loudness = -13.5, wreckage = {
    clang(140, 0.9, { gain = 0.25 }), clang(430, 0.4, { at = 0.55, gain = 0.12 }),
    clang(710, 0.3, { at = 0.85, gain = 0.08 }), debris(2600, 1.6, { at = 0.2, resonance = 9, gain = 0.25 }),
  } },
  big = blast { seconds = 2.8, punch = 38, loudness = -13, wreckage = {
    kit.roar(2500, 150, 1.3, { at = 0.28, gain = 0.8 }), kit.thump(48, 0.8, { at = 0.28, gain = 0.5 }),
    kit.roar(1800, 120, 1.8, { at = 0.65, gain = 0.6 }), debris(1200, 2.6, { at = 0.4, gain = 0.25 }),
  } },

  napalm = { loudness = -16, reverb = 0.2, layers = {
    kit.thump(55, 0.5, { gain = 0.6 }), kit.roar(2200, 450, 1.9, { attack = 0.12, hold = 0.3, tremolo = { 11, 0.3 } }),
    debris(2800, 1.8, { at = 0.15, gain = 0.35 }),
  } },
  plasma = { loudness = -16, reverb = 0.3, layers = {
    { pitch = { 1100, 70 }, fm_ratio = 0.51, fm_depth = { 9, 1 }, decay = 0.8, gain = 0.6 },
    kit.roar(7000, 300, 0.7, { resonance = 4 }), kit.thump(60, 0.4, { gain = 0.6 }),
  } },
}
