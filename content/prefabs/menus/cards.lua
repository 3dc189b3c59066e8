-- The cards of the choice screens, and the shelf that they stand on.
local motion = require "prefabs.menus.motion"
local w = require "prefabs.widgets"

local cards = { width = 232, foot = 150 }

local window_height = 290

--- The frame and the tick of the option that is chosen. Each time it is shown, it makes the `calls`.
function cards.mark(active, calls)
  return w.chosen {
    name = "Mark", active = active, margin = -5, components = { calls and { "WhenShown", calls = calls } or false },
    w.icon { icon = "tick", colour = w.colours.good, size = 52, anchor = "top_right", at = { 4, -44 } },
  }
end

--- What is pressed to choose a card: all of it but the foot. `choice` is its component with the handler `Select`.
--- Options: name, active, locked (its Button starts off), on_press, components, children.
function cards.button(choice, o)
  return {
    name = o.name, active = o.active, children = o.children,
    components = {
      { "Rect", anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, size = { cards.width, window_height } }, choice,
      { "Button", enabled = not o.locked, sound = o.sound,
        onPress = { o.before or false, { call = "Select", kind = choice[1] }, o.after or false } },
      { "Refusal", sound = "ui/refuse", note = "Not bought" }, -- A locked card answers too; its foot has the price.
      o.components or false,
    },
  }
end

--- Darkens a card's picture behind a padlock, which answers a tap. It is placed from the card's foot, or from a widget
--- that fills that.
function cards.padlock()
  return w.image {
    name = "Padlock", colour = "#0d0a1230", anchor = "top", pivot = "bottom", at = { 0, 10 },
    size = { cards.width - 24, window_height - 64 }, components = { { "Refusal", sound = "ui/refuse", note = "Not bought" } },
    w.icon { icon = "lock", size = 54, anchor = "top_right", at = { -4, -6 } },
  }
end

--- A `picture` on a `glow` of colour, under a `title` and above a `note` (a label's name and text), with what the
--- shop offers in its `foot`. Its items lie on top.
function cards.card(o)
  return w.card {
    name = o.name, size = { cards.width, window_height + (o.foot and cards.foot or 4) },
    w.label { text = o.title, font = 28, anchor = "top", at = { 0, -10 }, size = { cards.width - 24, 42 } },
    w.well {
      anchor = "top", at = { 0, -52 }, size = { cards.width - 20, window_height - 60 },
      w.image { picture = "menus/shades/above", colour = "#5a78b0", stretch = true, margin = 5 },
      w.image { picture = "ui/frames/glow", colour = o.glow or "#bfeeffb0", size = 210, at = { 0, 10 } },
      w.box { size = 0, at = o.picture_at or { 0, 12 }, o.picture },
      o.note and w.label {
        name = o.note[1], text = o.note[2], font = 19, bold = false, colour = "faint", anchor = "bottom",
        at = { 0, 8 }, size = { cards.width - 34, 30 },
      } or false,
    },
    children = {
      { table.unpack(o) },
      o.foot and w.box { name = "Foot", anchor = "bottom", size = { cards.width, cards.foot }, o.foot } or false,
    },
  }
end

--- A row below the heading, which scrolls sideways if it is long. `carousel` names the kind that makes it snap.
function cards.shelf(o)
  if #o.children <= 5 and not o.carousel then
    return w.row { name = "Cards", at = { 0, -44 }, spacing = 20, children = o.children }
  end
  return w.scroll_list {
    name = "Shelf", direction = "horizontal", margin = { 0, 56 }, at = { 0, -44 }, spacing = o.spacing or 20,
    padding = o.padding or 32, align = "centre", content_name = "Cards", children = o.children,
    content_components = {
      o.carousel and { o.carousel, scrollbar = ref "ScrollBar" } or false, o.content_components or false,
    },
  }
end

--- Makes a picture float a little.
function cards.floating(picture)
  return w.box { name = "Float", size = 0, components = { motion.sway("y", -4, 4, 2.6) }, picture }
end

return cards
