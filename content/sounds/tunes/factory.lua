-- The production line, in C minor: everything on the beat.
local band = require "sounds.kit.instruments"
local write = require "sounds.kit.writing"
local follow, beat, phrase, join = write.follow, write.beat, write.phrase, write.join

local chords = "Cm Cm Cm Bb Cm Cm Ab G  Fm Fm Cm Cm Ab Bb G G"

local a = [[c5 . c5 . . g4 bb4 c5 | . eb5 . c5 bb4 . g4 . | c5 . c5 . . g4 bb4 c5 | d5 - bb4 - f4 - . . |
  c5 . c5 . . g4 bb4 c5 | . eb5 . f5 g5 . eb5 . | eb5 . c5 . ab4 . c5 eb5 | d5 - b4 - g4 - . .]]
local b = [[f5 - - ab5 - - g5 f5 | c5 - - - - - eb5 f5 | g5 - - eb5 - - d5 c5 | g4 - - - - - . . |
  ab4 - c5 - eb5 - ab5 - | f5 - - d5 - - bb4 d5 | g5 - - d5 - - b4 d5 | g5 . g5 . g4 . . .]]

return { tempo = 124, room = 1.3, tracks = {
  { band.synth_lead, join(a, b), level = -2, reverb = 0.2, echo = 0.25 },
  { band.blip, follow(chords, 4, "1 3 1 4 1 3 2 4 1 3 1 4 1 3 2 3"), level = -9, pan = -0.5, echo = 0.2 },
  { band.synth_bass, follow(chords, 2, "1 . 1 4 . 1 1 . 1 . 1 4 . 1 3 ."), level = -2 },
  { band.kick, beat "xxxx", level = -4 },
  { band.clap, phrase("....x.......x...", "....x.......x.xx"), level = -9, reverb = 0.3 },
  { band.anvil, beat "...o..x....o..o.", level = -13, pan = 0.5, reverb = 0.3 },
  { band.steam, join(".", beat "...x"), level = -15, pan = -0.3 },
  { band.hat, beat "o.xoo.xoo.xoo.xo", level = -16, pan = 0.25 },
} }
