-- What a shot sounds like when it lands, by what it lands on.
local kit = require "sounds.kit.layers"
local burst, thump, clang, debris = kit.burst, kit.thump, kit.clang, kit.debris

return {
  flesh = { loudness = -23, layers = {
    thump(115, 0.13), burst({ 1300, 380 }, 0.13, { resonance = 2 }), burst(2600, 0.03, { gain = 0.4 }),
  } },
  metal = { loudness = -24, reverb = 0.1, room = 0.4, layers = {
    clang(880, 0.22, { gain = 0.6 }), clang(2170, 0.14, { gain = 0.4 }), burst(4200, 0.04),
  } },
  wood = { loudness = -24, layers = {
    burst(430, 0.13, { resonance = 9 }), burst(980, 0.09, { resonance = 7, gain = 0.7 }), debris(2200, 0.12),
  } },
  stone = { loudness = -26, layers = { burst(1900, 0.08), thump(170, 0.06, { gain = 0.5 }), debris(3200, 0.22) } },
  glass = { loudness = -22, reverb = 0.2, room = 0.5, layers = {
    burst(5500, 0.15), clang(2900, 0.25, { gain = 0.3 }), debris(4700, 0.6, { resonance = 40 }),
    debris(6900, 0.7, { resonance = 50 }),
  } },
  ricochet = { loudness = -26, reverb = 0.25, room = 0.6, layers = {
    burst(3600, 0.04), { pitch = { 4200, 1300 }, vibrato = { 70, 0.04 }, attack = 0.01, decay = 0.45, gain = 0.4 },
    kit.whoosh(4200, 1300, 0.45, { attack = 0.01, resonance = 12, gain = 0.4 }),
  } },
  shield = { loudness = -24, reverb = 0.3, room = 0.5, layers = {
    { pitch = { 900, 420 }, fm_ratio = 2.01, fm_depth = { 4, 0.3 }, tremolo = { 45, 0.5 }, decay = 0.3 },
    burst(5000, 0.05, { gain = 0.4 }),
  } },
}
