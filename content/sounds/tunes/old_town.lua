-- A chase through narrow streets in A minor, on accordion and guitar.
local band = require "sounds.kit.instruments"
local write = require "sounds.kit.writing"
local follow, beat, phrase, rest, join = write.follow, write.beat, write.phrase, write.rest, write.join

local chords = "Am Am Dm Am F Dm E E  Dm G C Am Dm Am E E"

local a = [[e5 . e5 d5 c5 b4 a4 . | c5 b4 a4 b4 c5 - e5 - | f5 . f5 e5 d5 c5 d5 f5 | e5 - c5 - a4 - . . |
  a4 c5 f5 - e5 f5 a5 - | f5 e5 d5 - a4 - d5 c5 | b4 - g#4 b4 e5 - d5 c5 | b4 - - - e4 . g#4 b4]]
local b = [[a5 - - f5 d5 - e5 f5 | g5 - - d5 b4 - c5 d5 | e5 - g5 - e5 d5 c5 b4 | c5 - a4 - - - . . |
  d5 e5 f5 - a5 - f5 d5 | c5 d5 e5 - a5 - e5 c5 | b4 c5 d5 e5 f5 e5 d5 b4 | g#4 - b4 - e5 - . .]]

return { tempo = 132, room = 1.1, tracks = {
  { band.accordion, join(a, b), level = -1, pan = -0.1, reverb = 0.25 },
  { band.lute, follow(chords, 4, ". 1+2+3 . 1+2+3 . 1+2+3 . 1+2+3"), level = -6, pan = 0.45, reverb = 0.15 },
  { band.strings, join(rest(8), follow("Dm G C Am Dm Am E E", 3, "3+4+5")), level = -9, pan = -0.45, reverb = 0.4 },
  { band.round_bass, follow(chords, 2, "1 . 3 . 4 . 3 2"), level = -2 },
  { band.kick, beat "x...x..o", level = -5 },
  { band.snare, phrase("....x.......x..o", "....x...x.oox.xx"), level = -8, reverb = 0.15 },
  { band.hat, beat "oxoxoxox", level = -17, pan = -0.3 },
  { band.crash, join("x", rest(7)), level = -16, pan = 0.3 },
} }
