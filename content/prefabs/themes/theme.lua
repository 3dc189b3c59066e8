-- Turns a theme's page into its variants.
local hours = require "prefabs.themes.hours"

--- The variant that `page.usual` names, which also holds every variant under its own name.
--- A variant is the page with the variant's fields laid over it and its `hour` looked up.
return function(page)
  local function variant(name)
    local made = { music = "music/" .. page.name }
    for _, fields in ipairs { page, page.variants[name] } do
      for key, value in pairs(fields) do
        made[key] = value
      end
    end
    made.hour = assert(hours[made.hour], "unknown hour")
    return made
  end

  local theme = variant(page.usual)
  for name in pairs(page.variants) do
    theme[name] = variant(name)
  end
  return theme
end
