-- Shorthand for writing music: accompaniments that follow a tune's chords, and drum patterns.
local writing = {}

local names = { "c", "c#", "d", "eb", "e", "f", "f#", "g", "ab", "a", "bb", "b" }
local letters = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local accidentals = { [""] = 0, ["#"] = 1, b = -1 }
local triads = { [""] = { 0, 4, 7 }, m = { 0, 3, 7 }, dim = { 0, 3, 6 } }

-- Plays `figure`, a bar, on each of `chords` ("Am F C G", a bar each). A digit in the figure counts up the chord: 1 is
-- the root, 2 the third, 3 the fifth, 4 the root an octave higher, and so on. Roots lie from the G below `octave`'s C
-- to the F# above it.
function writing.follow(chords, octave, figure)
  local bars = {}
  for chord in chords:gmatch("%S+") do
    local letter, accidental, quality = chord:match("^(%u)([#b]?)(%l*)$")
    local triad = assert(triads[quality], "unknown chord " .. chord)
    local root = (letters[letter] + accidentals[accidental] + 5) % 12 - 5 + 12 * octave
    bars[#bars + 1] = figure:gsub("%d", function(digit)
      local above = tonumber(digit) - 1
      local note = root + triad[above % 3 + 1] + 12 * (above // 3)
      return names[note % 12 + 1] .. note // 12
    end)
  end
  return table.concat(bars, " | ")
end

-- A bar of drums with a character for each step: "x..o".
function writing.beat(steps)
  return (steps:gsub(".", "%0 "))
end

-- The same bars `count` times.
function writing.times(count, bars)
  return bars:rep(count, " | ")
end

function writing.rest(bars)
  return writing.times(bars, ".")
end

-- Passages one after another.
function writing.join(...)
  return table.concat({ ... }, " | ")
end

-- Four bars of drums: three of the groove and one of the fill.
function writing.phrase(groove, fill)
  return writing.join(writing.times(3, writing.beat(groove)), writing.beat(fill))
end

return writing
