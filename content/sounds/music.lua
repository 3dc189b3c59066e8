-- The loops, each written out in tunes/, and the two stings that end a mission.
local band = require "sounds.kit.instruments"

local music = {
  win = { tempo = 132, loudness = -17, room = 1.8, tracks = {
    { band.brass, "d4 f#4 a4 d5 - - a4 - d5 e5 - - | f5 - - f5 e5 f5 g5 - - g5 f5 g5 | a5 - - .", reverb = 0.35 },
    { band.brass, "d3+a3+f#4 - - a3+e4 | bb3+d4+f4 c4+e4+g4 | d4+f#4+a4 - - .", level = -4, pan = -0.35,
      reverb = 0.35 },
    { band.timpani, "d2 . d2 a1 | bb1 c2 | d2", level = -4, reverb = 0.3 },
    { band.snare, "x o o x . . x . o x . . | x . . x o o x o o x x x | x", level = -11, pan = 0.2, reverb = 0.3 },
    { band.bell, ". | . | d6 f#6 a6 d7 . . . . . . . .", level = -8, pan = 0.4, reverb = 0.5 },
    { band.crash, ". | . | x", level = -11, pan = -0.2 },
  } },
  lose = { tempo = 100, loudness = -19, room = 2.4, tracks = {
    { band.brass, "a4 - g4 f4 e4 - - c#4 | d4 - - .", reverb = 0.45 },
    { band.strings, "g3+bb3+d4 e3+a3+c#4 | d3+f3+a3 - - .", level = -3, pan = 0.35, reverb = 0.5 },
    { band.timpani, "g1 a1 | d2", level = -4, pan = -0.2, reverb = 0.4 },
  } },
}

local tunes = { "menu", "old_town", "desert", "snow", "factory", "outpost", "graveyard", "foundry", "boss", "story",
  "arena" }

for _, name in ipairs(tunes) do
  local tune = require("sounds.tunes." .. name)
  tune.loop = true
  tune.loudness = tune.loudness or -23
  music[name] = tune
end

return music
