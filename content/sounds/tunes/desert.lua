-- Heat and dust: a reed over hand drums, in D with a flat second.
local band = require "sounds.kit.instruments"
local write = require "sounds.kit.writing"
local follow, beat, phrase, join = write.follow, write.beat, write.phrase, write.join

local chords = "D D Eb D D Cm Eb D  Gm Gm Cm D Gm Eb Cm D"

local a = [[d4 - eb4 f#4 g4 - f#4 eb4 | f#4 - d4 - - - . . | g4 - bb4 a4 g4 - f#4 g4 | a4 - - - - - . . |
  a4 bb4 c5 - bb4 a4 g4 f#4 | g4 - eb4 - c4 - eb4 g4 | g4 - - - f#4 g4 f#4 eb4 g4 - - - eb4 - - - | d4 - - - - - . .]]
local b = [[d5 - - bb4 d5 - eb5 d5 | d5 c5 bb4 a4 g4 - . . | c5 - - g4 c5 - d5 eb5 | d5 - - - a4 - . . |
  g5 - f#5 eb5 d5 - bb4 d5 | eb5 - d5 c5 bb4 - g4 bb4 | c5 - - - bb4 c5 bb4 a4 g4 - - - eb4 - - - |
  f#4 - eb4 - d4 - - .]]

return { tempo = 112, room = 1.6, tracks = {
  { band.reed, join(a, b), level = -1, reverb = 0.3, echo = 0.2 },
  { band.lute, follow(chords, 3, "1 . 1 3 . 1 4 . 1 . 3 1 4 . 3 ."), level = -5, pan = -0.45, reverb = 0.2 },
  { band.choir, follow(chords, 3, "1+3+4"), level = -11, pan = 0.35, reverb = 0.5 },
  { band.round_bass, follow(chords, 2, "1 - - 1 - - 3 -"), level = -3 },
  { band.low_drum, beat "x..ox...", level = -5, reverb = 0.15 },
  { band.hand_drum, phrase("..x.o.x...oox.o.", "..xoo.xoxoxoxxoo"), level = -8, pan = 0.35, reverb = 0.15 },
  { band.shaker, beat "xoooxoooxoooxoxo", level = -18, pan = -0.25 },
} }
