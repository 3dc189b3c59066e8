-- A translated text is a row of five: English, Russian, Spanish, German and Portuguese.
local text = {}

-- In the order of a row. These are also the names of a label's five objects.
text.languages = { "USA", "Russia", "Espanol", "German", "Portugal" }

function text.check(row, name)
  for i, language in ipairs(text.languages) do
    if type(row[i]) ~= "string" or row[i] == "" then
      error(("the text '%s' has no translation for %s"):format(name or row[1], language), 3)
    end
  end
  if #row > #text.languages then error(("the text '%s' has too many translations"):format(name or row[1]), 3) end
  return row
end

-- What a file of this folder returns: its rows by name, checked. Asking for one that is not there is an error.
function text.rows(rows)
  for name, row in pairs(rows) do text.check(row, name) end
  return setmetatable(rows, { __index = function(_, name) error(("there is no text '%s'"):format(name), 2) end })
end

-- Fills in a row's %s and %d, in every language. An argument may be a row itself.
function text.format(row, ...)
  local filled = {}
  for i in ipairs(text.languages) do
    local arguments = { ... }
    for n, argument in ipairs(arguments) do
      if type(argument) == "table" then arguments[n] = argument[i] end
    end
    filled[i] = row[i]:format(table.unpack(arguments))
  end
  return filled
end

return text
