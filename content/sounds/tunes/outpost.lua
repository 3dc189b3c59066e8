-- Holding the line, in G minor: a bugle over side drums, in triplets.
local band = require "sounds.kit.instruments"
local write = require "sounds.kit.writing"
local follow, beat, phrase, rest, join = write.follow, write.beat, write.phrase, write.rest, write.join

local chords = "Gm Gm Eb F Gm Gm Cm D  Eb Bb Cm Gm Eb Cm D D"

local a = [[g4 - - - - d4 g4 - a4 bb4 - - | d5 - - - - - bb4 a4 bb4 g4 - - | g4 - - - - eb4 g4 - bb4 eb5 - - |
  c5 - - - - - a4 - - f4 - . | g4 - - - - d4 g4 - a4 bb4 - - | d5 - - - - d5 g5 - f5 d5 - - |
  eb5 - d5 c5 - - g4 - c5 eb5 - - | d5 - - .]]
local b = [[eb5 - bb4 g5 | f5 - - - - - d5 c5 d5 bb4 - - | c5 - g4 eb5 | d5 - - - - - bb4 a4 bb4 g4 - - |
  g4 bb4 eb5 g5 | g5 - - - - f5 eb5 - d5 c5 - - | d5 - - a4 - a4 d5 - - f#5 - - | d5 - - .]]

return { tempo = 116, room = 1.5, tracks = {
  { band.brass, join(a, b), reverb = 0.35 },
  { band.guitar, follow(chords, 3, "1+3 . . 1+3 1+3 1+3 1+3 . . 1+3 . 1+3"), level = -8, pan = -0.45 },
  { band.strings, follow(chords, 4, "1+2+3"), level = -10, pan = 0.45, reverb = 0.4 },
  { band.round_bass, follow(chords, 2, "1 - . 1 - 1 3 - . 1 - 1"), level = -3 },
  { band.kick, beat "x..x..x..x.o", level = -6 },
  { band.snare, phrase("o..xooo.ox.o", "xooxooxoxxxx"), level = -8, pan = 0.15, reverb = 0.25 },
  { band.crash, join("x", rest(3)), level = -16, pan = -0.3 },
} }
