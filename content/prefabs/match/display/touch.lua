-- The controls for a touch screen: two sticks, three buttons for the right thumb, the scoreboard and the emotes.
local emotes = require "prefabs.match.emotes"
local icons = require "prefabs.heroes.icons"
local sticks = require "prefabs.match.sticks"
local w = require "prefabs.widgets"

local function round(name, anchor, at, size, face, button)
  button[1] = "Button"
  return w.image {
    name = name, picture = "hud/controls/round", anchor = anchor, pivot = "centre", at = at, size = size,
    components = { button }, face,
  }
end

-- A fight cannot wait for the finger to lift.
local function action(name, at, size, face, handler, on)
  return round(name, "bottom_right", at, size, face, { onDown = { { call = handler, on = on } } })
end

local function emote_menu()
  local source = emotes.bubble(false)
  local item = w.touch_area {
    name = "Emote item", size = 76, on_press = { { call = "Select" } },
    components = { { "SampleEmoteMobileItem", spriteImage = ref "Icon" } },
    w.icon { icon = emotes.pictures[1], size = 64 },
  }
  local list = w.row {
    name = "Emote list", active = false, anchor = "left", at = { 84, 0 }, spacing = 0, padding = 4,
    components = { w.frame("plate") },
  }
  return w.box {
    name = "Emote menu", anchor = "bottom_left", at = { 20, 310 }, size = 76,
    components = { {
      "SampleEmoteMobileMenu", list = ref(list), content = ref(list), emoteSource = ref(source),
      templateEmoteItem = item,
    } },
    round("Emotes", "centre", nil, 76, w.icon { icon = emotes.pictures[1] },
      { onPress = { { call = "ToggleMenu", on = ref "Emote menu" } } }),
    list, source,
  }
end

local function scores(shown) return { { call = "ShowScoreBoard", on = ref "Match", with = shown } } end

return w.box {
  name = "Touch controls", active = false,
  components = { { "WhenShown", calls = { { hide = ref "Key help" } } } },
  sticks,
  action("Jump", { -370, 80 }, 112, w.icon { icon = "hud/controls/jump", size = 64 }, "Jump", ref "Match"),
  action("Melee", { -340, 214 }, 88, w.icon { icon = "weapons/guns/knife", size = 66, rotation = 40 },
    "MeleeAttack", ref "Display"),
  action("Throw", { -256, 322 }, 88, icons.picture("weapons/shots/grenade", 0, -3, 2), "ThrowGrenade", ref "Display"),
  round("Scores", "top_right", { -140, -54 }, 76, w.icon { icon = "chart", size = 42 },
    { onDown = scores(true), onUp = scores(false) }),
  emote_menu(),
}
