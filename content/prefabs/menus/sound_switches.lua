-- The switches for music and for sound, side by side.
local common = require "text.common"
local w = require "prefabs.widgets"

local apart = 105

--- `kind` is `Buttons`, `Buttonslev0` or `Buttonslev1`, and `sources` its references to sound sources. `at` places
--- the pair. It applies the saved switches when it starts, so it must be shown when its scene begins.
return function(kind, sources, at)
  local switch = {
    kind, audio_on = "ui/icons/music", audio_off = "ui/icons/music_off",
    mus_on = "ui/icons/sound", mus_off = "ui/icons/sound_off",
  }
  for field, source in pairs(sources) do switch[field] = source end

  local function button(name, icon, x)
    return w.touch_area {
      name = name, at = { x, 22 }, size = 72, sound = false, on_press = { { call = "OnClick" } },
      components = { { "Image", picture = "ui/icons/" .. icon }, { "SoundSource", sound = "ui/tap" }, switch },
    }
  end
  local function tile(text, x)
    return w.card {
      at = { x, 0 }, size = { 190, 136 },
      w.label { text = text, font = 24, anchor = "bottom", at = { 0, 12 }, size = { 170, 34 } },
    }
  end
  return w.box {
    name = "Sound switches", at = at, size = { 400, 136 },
    tile(common.music, -apart), tile(common.sound, apart),
    w.box {
      name = "Settings", components = { switch }, button("Audio", "music", -apart), button("Music", "sound", apart),
    },
  }
end
