-- A piece is one line of a mission: a helper with its options, to be built once the land is laid.
local piece = {}

local Piece = {}

--- Makes a helper. `known` lists the names of its options, and `make(level, options)` returns its objects.
--- The helper takes a table of options, or a number that stands for `{ at = number }`.
function piece.helper(name, known, make)
  known = " " .. known .. " "
  return function(options)
    options = type(options) == "number" and { at = options } or options or {}
    for key in pairs(options) do
      if type(key) == "string" and not known:find(" " .. key .. " ", 1, true) then
        error(("%s has no option '%s'; it has:%s"):format(name, key, known), 2)
      end
    end
    return setmetatable({ helper = name, options = options, make = make }, Piece)
  end
end

function piece.is(value)
  return getmetatable(value) == Piece
end

--- The pieces that stand among a helper's options, as a list of their own.
function piece.listed(options)
  return { table.unpack(options) }
end

--- The words of a text as a list.
function piece.words(text)
  local words = {}
  for word in (text or ""):gmatch "%S+" do words[#words + 1] = word end
  return words
end

return piece
