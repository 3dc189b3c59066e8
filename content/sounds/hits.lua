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
  stone = { loudness = -26, layers = { burst(1900, 0.08), thump(170, 0.06, { gain = 0.5 }), debris(3200, 0.22) } },
  glass = { loudness = -22, reverb = 0.2, room = 0.5, layers = {
    burst(5500, 0.15), clang(2900, 0.25, { gain = 0.3 }), debris(4700, 0.6, { resonance = 40 }),
    debris(6900, 0.7, { resonance = 50 }),
  } },
  shield = { loudness = -24, reverb = 0.3, room = 0.5, layers = {
    { pitch = { 900, 420 }, fm_ratio = 2.01, fm_depth = { 4, 0.3 }, tremolo = { 45, 0.5 }, decay = 0.3 },
    burst(5000, 0.05, { gain = 0.4 }),
  } },
}
