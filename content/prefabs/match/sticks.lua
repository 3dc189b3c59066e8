-- The match's two touch sticks, for a panel that fills the screen. Pushing the left one up jumps; pushing the right one
-- aims, and fires once it is pushed far.
local function stick(name, side, base, thumb)
  return {
    name = name,
    components = {
      { "Rect", size = { 300, 300 }, anchor = { side, 0 }, offset = { side == 0 and 160 or -160, 150 } },
      { "Tamrel.Joystick", restriction = 66, snapsBack = true, stick = ref "Thumb" },
    },
    children = {
      { name = "Base", components = { { "Rect" }, { "Image", picture = "hud/controls/" .. base } } },
      { name = "Thumb", components = { { "Rect" }, { "Image", picture = "hud/controls/" .. thumb } } },
    },
  }
end

return { stick("Move stick", 0, "stick", "thumb"), stick("Shoot stick", 1, "aim_stick", "aim_thumb") }
