-- The two components that run the shop, and the buttons that pay into it. Each screen enters its own objects in their
-- fields as it is made.
local w = require "prefabs.widgets"

local till = { shop = { "Musor" }, belongings = { "ScrollButtonmenu0" } }

till.object = { name = "Till", components = { till.shop, till.belongings } }

function till.call(handler) return { call = handler, on = ref(till.object), kind = "Musor" } end

--- A button that shows the `price` of a ware and calls its `handler`. The shop greys its face and reddens its price while
--- that is out of reach, but not its items; a tap then says so. Options: name, size, anchor, at, components, and `upgrade` for an upgrade's look.
function till.button(ware, o)
  local size = o.size or { 212, 72 }
  local icon = size[2] * 0.6
  return w.touch_area {
    name = o.name, size = size, anchor = o.anchor, at = o.at, components = o.components,
    sound = o.upgrade and "ui/upgrade" or "ui/buy", on_press = { till.call(ware.handler) },
    refused = ware.price.icon == "ruby" and "Short of rubies" or "Short of coins",
    w.box {
      name = "Face", components = { w.frame("button", o.upgrade and "primary" or "gold"), { "Group" } },
      w.icon { icon = ware.price.icon, size = icon, anchor = "left", at = { 16, 4 } },
      w.label {
        name = "Price", text = tostring(ware.price.amount), font = size[2] * 0.44, margin = { 50, 8 }, at = { 8, 4 },
      },
      o.upgrade and w.icon { icon = "up", size = 34, anchor = "right", at = { -12, 4 } } or false,
    },
    table.unpack(o),
  }
end

return till
