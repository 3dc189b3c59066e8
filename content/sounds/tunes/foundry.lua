-- Molten and heavy, in E with a flat second: a riff under hammers.
local band = require "sounds.kit.instruments"
local write = require "sounds.kit.writing"
local follow, beat, phrase = write.follow, write.beat, write.phrase
local times, rest, join = write.times, write.rest, write.join

local second = "C C Am B C D F B"

local riff = [[e2+b2 . e2 e2 g2+d3 - e2 . f2+c3 - e2 . e2 e2 . . |
  e2+b2 . e2 e2 bb2+f3 - a2+e3 - g2+d3 - e2 . f2+c3 - - -]]
local under_riff = "e2 . e2 e2 g2 - e2 . f2 - e2 . e2 e2 . . | e2 . e2 e2 bb1 - a1 - g1 - e2 . f2 - - -"
local a = "e4 - - - - - g4 e4 | b4 - bb4 a4 g4 - f4 - | e4 - - - - - g4 b4 | e5 - d5 - b4 - a4 -"
local b = [[e5 - - - g5 - e5 - | c5 - - d5 e5 - g4 - | a4 - c5 - e5 - d5 c5 | b4 - - - f#4 - b4 - |
  c5 - e5 - g5 - - e5 | f#5 - - d5 a4 - d5 - | f5 - - - c5 - a4 c5 | b4 - - - d#5 - - .]]

return { tempo = 100, room = 1.9, tracks = {
  { band.synth_lead, join(rest(4), a, b), level = -2, pan = 0.1, reverb = 0.35, echo = 0.2 },
  { band.guitar, join(times(4, riff), follow(second, 3, "1+3 - - 1+3 - - 1+3 1+3")), level = -3, pan = -0.35 },
  { band.growl_bass, join(times(4, under_riff), follow(second, 2, "1 1 1 1 1 1 4 1")), level = -4 },
  { band.choir, join(rest(8), follow(second, 4, "1+2+3")), level = -8, pan = 0.45, reverb = 0.5 },
  { band.kick, beat "x.xx....x.x.xo..", level = -4 },
  { band.snare, phrase("....x.......x...", "....x.....o.x.xx"), level = -6, reverb = 0.35 },
  { band.anvil, beat "x.o.x.o.", level = -14, pan = 0.45, reverb = 0.4 },
  { band.crash, join("x", rest(3)), level = -14, pan = -0.3 },
} }
