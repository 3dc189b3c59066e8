-- Every theme by name: `themes.desert` is the desert as it usually looks, `themes.desert.night` a variant of it.
local themes = {}
for _, name in ipairs { "old_town", "desert", "snow", "factory", "outpost", "graveyard", "foundry" } do
  themes[name] = require("prefabs.themes." .. name)
end
return themes
