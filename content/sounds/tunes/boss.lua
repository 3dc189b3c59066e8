-- No room to breathe, in F minor.
local band = require "sounds.kit.instruments"
local write = require "sounds.kit.writing"
local follow, beat, phrase, rest, join = write.follow, write.beat, write.phrase, write.rest, write.join

local first, second = "Fm Fm Gb Fm Fm Fm Db C", "Bbm Bbm Fm Fm Db Eb Gb C"
local chords = first .. " " .. first .. " " .. second

local a = [[f4 . f4 ab4 - f4 c5 - | b4 - c5 - ab4 - f4 - | gb4 . gb4 bb4 - gb4 db5 - | c5 - - - - - . . |
  f4 . f4 ab4 - f4 c5 - | eb5 - f5 - c5 - ab4 - | db5 - c5 db5 f5 - db5 - | c5 - e5 - g5 - . .]]
local b = [[f5 - - - db5 - bb4 - | db5 - f5 - bb5 - - - | ab5 - - g5 f5 - c5 - | f5 - - - - - . . |
  f5 - - db5 ab4 - db5 f5 | g5 - - eb5 bb4 - eb5 g5 | gb5 - - - db5 - bb4 - | c5 c5 . c5 e5 - g5 -]]

return { tempo = 160, room = 1.4, tracks = {
  { band.brass, join(a, a, b), reverb = 0.3 },
  { band.blip, join(rest(8), follow(first .. " " .. second, 4, "4 3 2 3 4 3 2 3 5 4 3 4 5 4 3 2")), level = -9,
    pan = 0.5, echo = 0.15 },
  { band.guitar, follow(chords, 3, "1+3 1 1 1+3 1 1 1+3 1"), level = -6, pan = -0.45 },
  { band.choir, join(rest(16), follow(second, 4, "1+2+3")), level = -6, pan = 0.3, reverb = 0.5 },
  { band.growl_bass, follow(chords, 2, "1 1 1 1 1 1 4 1"), level = -4 },
  { band.kick, beat "x.oox.oox.oox.oo", level = -4 },
  { band.snare, phrase("....x.......x...", "....x...xoxoxxxx"), level = -7, reverb = 0.2 },
  { band.hat, beat "xoxoxoxo", level = -16, pan = 0.3 },
  { band.crash, join("x", rest(3)), level = -13, pan = -0.3 },
} }
