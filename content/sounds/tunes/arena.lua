-- Bright and competitive, in F sharp minor: four to the floor.
local band = require "sounds.kit.instruments"
local write = require "sounds.kit.writing"
local follow, beat, phrase, rest, join = write.follow, write.beat, write.phrase, write.rest, write.join

local first, second = "F#m F#m D E F#m F#m Bm C#", "D E A F#m D E C# C#"
local chords = first .. " " .. first .. " " .. second

local a = [[f#5 - . c#5 - . f#5 g#5 | a5 - g#5 f#5 - c#5 e5 - | f#5 - . d5 - . a4 d5 | e5 - g#5 - e5 - b4 - |
  f#5 - . c#5 - . f#5 g#5 | a5 - b5 a5 - f#5 c#5 - | d5 - f#5 b5 - a5 f#5 - | g#5 - f5 - c#5 - . .]]
local b = [[a5 - - f#5 - - d5 - | b5 - - g#5 - - e5 - | a5 - c#6 - b5 a5 e5 - | f#5 - - - - - . . |
  f#5 a5 d6 - c#6 - a5 - | b5 - g#5 - e5 - g#5 b5 | c#6 - - g#5 - - f5 - | g#5 - - - - - . .]]

return { tempo = 144, room = 1.2, tracks = {
  { band.synth_lead, join(a, rest(8), b), level = -2, reverb = 0.2, echo = 0.25 },
  { band.guitar, join(rest(8), a, rest(8)), level = -3, pan = -0.15, reverb = 0.25, echo = 0.2 },
  { band.blip, follow(chords, 4, "1 2 3 4 1 2 3 4 1 2 3 5 4 3 2 3"), level = -9, pan = 0.5, echo = 0.2 },
  { band.brass, follow(chords, 4, "1+2+3 . . 1+2+3 . . 1+2+3 ."), level = -9, pan = -0.45, reverb = 0.25 },
  { band.synth_bass, follow(chords, 2, ". . 1 1 . . 1 4 . . 1 1 . . 4 3"), level = -3 },
  { band.kick, beat "xxxx", level = -3 },
  { band.clap, phrase("....x.......x...", "....x...o.o.xoxx"), level = -8, reverb = 0.25 },
  { band.hat, beat "ooxoooxoooxoooxo", level = -15, pan = -0.25 },
  { band.crash, join("x", rest(7)), level = -14, pan = 0.3 },
} }
