-- Quiet, for reading over: piano and strings in A minor.
local band = require "sounds.kit.instruments"
local write = require "sounds.kit.writing"
local follow, beat, rest, join = write.follow, write.beat, write.rest, write.join

local chords = "Am F C G Am Dm  F G Em Am Dm E"

local a = [[e5 - - - c5 - b4 c5 | a4 - - - - - c5 d5 | e5 - - - g5 - e5 c5 | d5 - - - - - - - |
  e5 - - - a5 - g5 e5 | f5 - - - d5 - - -]]
local b = [[a4 - c5 - f5 - - e5 | d5 - - - b4 - c5 d5 | e5 - - - b4 - g4 b4 | c5 - - - a4 - - . |
  f4 - a4 - d5 - c5 a4 | b4 - - - g#4 - - .]]

return { tempo = 76, room = 2.6, loudness = -24, tracks = {
  { band.piano, join(a, rest(6)), reverb = 0.45, echo = 0.12 },
  { band.flute, join(rest(6), b), level = -1, reverb = 0.5 },
  { band.lute, follow(chords, 3, "1 3 4 5 6 5 4 3"), level = -7, pan = -0.4, reverb = 0.35 },
  { band.strings, follow(chords, 4, "1+2+3"), level = -8, pan = 0.4, reverb = 0.5 },
  { band.round_bass, follow(chords, 2, "1 - - 3"), level = -6 },
  { band.low_drum, beat "x......o", level = -13, reverb = 0.4 },
} }
