-- A shuffle for the dead, in B minor: organ, bones and something that wails.
local band = require "sounds.kit.instruments"
local write = require "sounds.kit.writing"
local follow, beat, phrase, rest, join = write.follow, write.beat, write.phrase, write.rest, write.join

local chords = "Bm Bm G F# Bm Em C F#  Em Bm C F# Em G C#dim F#"

local a = [[f#5 - - - f5 - f#5 - | d5 - b4 - - - . . | g5 - - - f#5 - d5 b4 | c#5 - a#4 - - - . . |
  f#5 - - - b5 - a#5 b5 | g5 - e5 - - - . b4 | c5 - e5 - g5 - e5 c5 | c#5 - - - - - . .]]
local b = [[e4 . g4 b4 . a#4 b4 - - g4 - . | d4 . f#4 b4 . a#4 b4 - - f#4 - . | e4 . g4 c5 . b4 c5 - - e5 - . |
  c#5 - - a#4 - - f#4 - - . . . | g4 . b4 e5 . d#5 e5 - - b4 - . | g4 . b4 d5 . c#5 d5 - - g5 - . |
  g5 - e5 c#5 - g4 e5 - c#5 g4 - e4 | f#4 - a#4 .]]

return { tempo = 96, room = 2.6, tracks = {
  { band.ghost, join(a, rest(8)), level = -2, reverb = 0.5, echo = 0.2 },
  { band.organ, join(rest(8), b), level = -1, pan = 0.1, reverb = 0.4 },
  { band.lute, follow(chords, 4, ". . 3 1+2 . . . . 3 1+2 . 4"), level = -8, pan = -0.45, reverb = 0.3 },
  { band.choir, follow(chords, 3, "3+4+5"), level = -9, pan = 0.4, reverb = 0.6 },
  { band.round_bass, follow(chords, 2, "1 - . 3 - . 4 - . 3 - 2"), level = -3 },
  { band.church_bell, join("b3", rest(3)), level = -11, pan = -0.2, reverb = 0.5 },
  { band.low_drum, beat "x....ox.....", level = -6, reverb = 0.2 },
  { band.wood_block, phrase("...x.o...x..", "...x.ox.oxoo"), level = -14, pan = 0.45, reverb = 0.4 },
} }
