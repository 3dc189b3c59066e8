-- A broad march in D minor: the game's own theme.
local band = require "sounds.kit.instruments"
local write = require "sounds.kit.writing"
local follow, beat, phrase, rest, join = write.follow, write.beat, write.phrase, write.rest, write.join

local chords = "Dm Dm Bb C Dm F Gm A  Bb F Gm Dm Bb C A A"

local a = [[d4 - - a4 a4 - g4 f4 | e4 f4 d4 - - - . a3 | bb3 - d4 f4 bb4 - a4 g4 | g4 - - e4 c4 - . . |
  d4 - - a4 a4 - c5 d5 | c5 - a4 f4 a4 - - . | bb4 - a4 g4 d4 - g4 bb4 | a4 - - - - - . .]]
local b = [[d5 - - - f5 - d5 bb4 | c5 - - - a4 - . f4 | bb4 - - - d5 - bb4 g4 | a4 - - f4 d4 - e4 f4 |
  f4 - bb4 - d5 - f5 - | e5 - - d5 c5 - d5 e5 | e5 - - - c#5 - a4 - | e4 - - - - - . .]]

return { tempo = 104, room = 1.8, tracks = {
  { band.brass, join(a, b), reverb = 0.35, echo = 0.1 },
  { band.strings, follow(chords, 4, "1+2+3"), level = -7, pan = -0.35, reverb = 0.4 },
  { band.lute, follow(chords, 3, "1 3 4 3 5 3 4 3 1 3 4 3 5 4 3 4"), level = -8, pan = 0.45, reverb = 0.2 },
  { band.round_bass, follow(chords, 2, "1 - . 1 1 - 3 1"), level = -3 },
  { band.low_drum, beat "x..ox.o.", level = -6, reverb = 0.2 },
  { band.snare, phrase("....x..o.o..x.oo", "....x..ox.ooxoxx"), level = -10, pan = 0.1, reverb = 0.25 },
  { band.crash, join("x", rest(7)), level = -15, pan = -0.3 },
} }
