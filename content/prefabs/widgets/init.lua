-- The widgets that every screen is made of: see docs/widgets.md.
local style = require "prefabs.widgets.style"

local widgets = { colours = style.colours, frame = style.frame }

for _, family in ipairs { "buttons", "containers", "displays" } do
  for name, prefab in pairs(require("prefabs.widgets." .. family)) do widgets[name] = prefab end
end

return widgets
