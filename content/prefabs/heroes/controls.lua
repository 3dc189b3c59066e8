-- The on-screen controls of a level, and the keys that work them at a desk.
--
-- "Joysticks" holds what moves and aims, which differs between the layouts. "Buttons" holds what they share: the
-- weapon slots, the take buttons and the extra item.
local arsenal = require "prefabs.heroes.arsenal"
local icons = require "prefabs.heroes.icons"

local controls = { layouts = 3 }

local keys = {
  left = { "A", "Left" }, right = { "D", "Right" }, jump = { "Space", "W", "Up" }, fire = { "J" },
  grenade = { "G", "K", "MouseRight" }, item = { "Q" }, take = { "E" }, slots = { { "1" }, { "2" }, { "3" } },
}

local left, middle, right = 0, 0.5, 1

--- A rectangle whose centre is (x, y) from the bottom of the screen, at its `side`.
local function place(side, x, y, width, height)
  return { "Rect", anchor = { side, 0 }, offset = { side == right and -x or x, y }, size = { width, height or width } }
end

local function screenful(name, children, components)
  return { name = name, children = children, components = {
    { "Rect", anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }, components or false,
  } }
end
controls.screenful = screenful

local function art(name) return "hud/controls/" .. name end

--- `feeds` is the fields of its InputButton.
local function button(name, rect, backing, face, feeds, bound)
  feeds[1], feeds.keys = "InputButton", bound
  return { name = name, children = { face }, components = { rect, { "Image", picture = art(backing) }, feeds } }
end

local function sign(name, scale) return icons.picture(art(name), 0, 0, scale) end

local function stick(name, rect, prefix, fields)
  local size = rect.size[1]
  fields[1], fields.thumb, fields.radius = "Stick", ref "Thumb", size * 0.3
  return {
    name = name, components = { rect, { "Image", picture = art(prefix .. "stick") }, fields },
    children = { { name = "Thumb", components = {
      { "Rect", size = { size * 0.48, size * 0.48 } }, { "Image", picture = art(prefix .. "thumb") },
    } } },
  }
end

local function aim(rect)
  return stick("Aim", rect, "aim_", { input = "Fire1", keys = keys.fire, mouseAround = "Gunsight" })
end

local function jump(rect)
  return button("Jump", rect, "round", sign("jump", rect.size[1] / 96), { input = "Jump" }, keys.jump)
end

local function grenade(rect)
  local face = icons.picture("weapons/shots/grenade", 0, -3, 2)
  return button("Grenade", rect, "round", face, { input = "Fire2" }, keys.grenade)
end

local function run(name, rect, value)
  local way = name:lower()
  return button(name, rect, "round", sign(way, 1.1), { axis = "Horizontal2", value = value }, keys[way])
end

local layouts = {
  -- Twin sticks: one runs, the other aims and fires.
  function()
    return {
      stick("Move", place(left, 120, 96, 160), "",
        { horizontal = "Horizontal2", snap = true, left = keys.left, right = keys.right }),
      aim(place(right, 120, 96, 160)), jump(place(right, 274, 68, 108)), grenade(place(right, 392, 56, 88)),
    }
  end,
  -- Arcade: arrows run and a big button fires straight ahead; a small stick is there for aimed fire.
  function()
    return {
      run("Left", place(left, 84, 80, 120), -1), run("Right", place(left, 218, 80, 120), 1),
      button("Fire", place(right, 96, 88, 140), "round", sign("fire", 1.5), { input = "Fire1" }, keys.fire),
      jump(place(right, 240, 70, 108)), grenade(place(right, 354, 56, 88)), aim(place(right, 86, 240, 124)),
    }
  end,
  -- Left-handed: the left thumb aims and fires, the right one runs and jumps on a pad of three.
  function()
    return {
      aim(place(left, 120, 96, 160)), grenade(place(left, 264, 56, 88)),
      run("Left", place(right, 210, 72, 112), -1), run("Right", place(right, 78, 72, 112), 1),
      jump(place(right, 144, 178, 112)),
    }
  end,
}

function controls.layout_name(number) return "Layout " .. number end

--- One of `entries` is shown by the loader of that kind.
local function chosen(name, kind, field, entries)
  local list = {}
  for number, entry in ipairs(entries) do
    entry.active, list[number] = false, ref(entry)
  end
  return screenful(name, entries, { kind, [field] = list })
end

local slot_names = { "First slot", "Second slot", "Knife slot" }

local function slots()
  local objects = {}
  for number, guns in ipairs { arsenal.first_slot, arsenal.second_slot, { arsenal.Knite } } do
    local children = {}
    for _, gun in ipairs(guns) do
      local draw = button("Draw " .. gun.key, { "Rect", size = { 112, 72 } }, "slot", icons.gun(gun, 92),
        { input = gun.key }, keys.slots[number])
      draw.active = gun == arsenal.Knite
      table.insert(children, draw)
    end
    table.insert(children, { name = "In hand", active = false, components = {
      { "Rect", size = { 112, 72 } }, { "Image", picture = art "chosen" },
    } })
    objects[number] = {
      name = slot_names[number], children = children, components = { place(middle, (number - 2) * 118, 48, 112, 72) },
    }
  end
  return objects
end

--- The calls that mark a weapon's slot when it is drawn.
function controls.when_drawn(key)
  local own = key == "Knite" and 3 or 2
  for _, gun in ipairs(arsenal.first_slot) do
    if gun.key == key then own = 1 end
  end
  local calls = { { [key == "Knite" and "hide" or "show"] = ref "Ammunition" } }
  for number, name in ipairs(slot_names) do
    table.insert(calls, { [number == own and "show" or "hide"] = ref(name .. "/In hand") })
  end
  return calls
end

local function take_buttons()
  local objects = {}
  for _, guns in ipairs { arsenal.first_slot, arsenal.second_slot } do
    for _, gun in ipairs(guns) do
      if gun.tag then
        local icon = icons.gun(gun, 108)
        icon.position = { 18, 3 }
        local take = button("Take " .. gun.key, place(right, 310, 300, 168, 80), "take", icon,
          { input = "Select" .. gun.key }, keys.take)
        take.active = false
        table.insert(objects, take)
      end
    end
  end
  return objects
end

local function item_place() return place(left, 366, 56, 88) end

--- A button that works once: the script that it feeds makes it unusable.
local function item(name, face, input)
  local object = button("Use " .. name, item_place(), "round", face, { input = input }, keys.item)
  table.insert(object.components, { "Button" })
  return object
end

--- The same for an item that needs no script, only `calls`.
local function gadget(name, face, calls)
  return { name = "Use " .. name, children = { face }, components = {
    item_place(), { "Image", picture = art "round" },
    { "Button", keys = keys.item, onDown = { calls, { hide = ref("Use " .. name) } } },
  } }
end

local function salvo(picture, rotation, x, y)
  local function one(shift) return icons.picture("weapons/shots/" .. picture, x + shift, y - shift, 0.8, rotation) end
  return { one(-8), one(8) }
end

--- The controls on foot. `when_laid_out(number)` gives the calls for the chosen layout. Without `salvos` the extra item
--- is always the medkit.
function controls.on_foot(when_laid_out, salvos)
  local entries = {}
  for number, layout in ipairs(layouts) do
    entries[number] = screenful(controls.layout_name(number), layout(), { "WhenShown", calls = when_laid_out(number) })
  end
  local medkit = item("medkit", sign "medkit", "Medkit")
  local items = not salvos and medkit or chosen("Extra item", "LoadDopGun", "dopguns", {
    medkit, item("rockets", salvo("rocket", 45, 6, 6), "CarRocket"),
    item("missiles", salvo("missile", -45, 5, 5), "CarNapalm"),
  })
  return {
    chosen("Joysticks", "LoadController0", "controllers", entries),
    screenful("Buttons", { slots(), take_buttons(), items }),
  }
end

--- The car's controls. `show(part)` gives the calls that show a part of the car.
function controls.driving(show)
  local function pedal(name, x, face, axis, value)
    return button(name, place(left, x, 86, 108, 140), "pedal", sign(face), { axis = axis, value = value }, keys[face])
  end
  return {
    screenful("Joysticks", {
      pedal("Reverse", 78, "left", "Horizontal3", -1), pedal("Forward", 200, "right", "Horizontal2", 1),
      aim(place(right, 120, 96, 160)),
    }),
    screenful("Buttons", { chosen("Skill", "LoadSckills", "sckills", {
      item("medkit", sign "medkit", "CarMedkit"), item("rockets", salvo("rocket", 45, 6, 6), "CarRocket"),
      gadget("shield", sign "shield", show "Shield"),
      gadget("mine", icons.picture("weapons/shots/mine", 0, -2, 1.5), show "Mine"),
      item("napalm", icons.picture("weapons/shots/napalm", 1, -1, 1.35, -35), "CarNapalm"),
    }) }),
  }
end

return controls
