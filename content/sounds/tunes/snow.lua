-- Cold and wide, in E minor: bells first, then a flute.
local band = require "sounds.kit.instruments"
local write = require "sounds.kit.writing"
local follow, beat, phrase, rest, join = write.follow, write.beat, write.phrase, write.rest, write.join

local first, second = "Em C G D Em C Am B", "C D Bm Em Am Em C B"
local chords = first .. " " .. second

local a = [[b5 - e6 - g6 - f#6 e6 | e6 - - - g5 - - - | d6 - b5 - g5 - a5 b5 | a5 - - - f#5 - - - |
  b5 - e6 - g6 - a6 g6 | e6 - - - c6 - d6 e6 | c6 - b5 a5 e5 - a5 c6 | b5 - - - d#6 - - -]]
local b = [[g5 - - - e5 - g5 - | a5 - - - f#5 - e5 d5 | f#5 - - d5 b4 - d5 f#5 | e5 - - - - - . . |
  e5 - a5 - c6 - b5 a5 | b5 - - g5 e5 - f#5 g5 | g5 - e5 - c5 - e5 g5 | f#5 - - - - - . .]]

return { tempo = 108, room = 2.8, tracks = {
  { band.bell, join(a, rest(8)), level = -2, pan = 0.15, reverb = 0.45, echo = 0.3 },
  { band.flute, join(rest(8), b), level = -1, pan = -0.1, reverb = 0.45, echo = 0.15 },
  { band.piano, follow(chords, 4, "1 3 4 3 5 3 4 3"), level = -8, pan = -0.4, reverb = 0.3 },
  { band.strings, follow(chords, 3, "3+4+5"), level = -8, pan = 0.4, reverb = 0.5 },
  { band.round_bass, follow(chords, 2, "1 1 1 1 1 1 3 1"), level = -4 },
  { band.kick, beat "x..o..x.", level = -6 },
  { band.snare, phrase("........x.......", "........x....o.x"), level = -10, reverb = 0.6 },
  { band.shaker, beat "x.oox.oox.oox.oo", level = -18, pan = 0.3 },
} }
