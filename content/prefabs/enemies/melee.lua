-- The blows, blasts and flames of those who fight at close quarters.
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"

local px = parts.px
local melee = {}

--- Keys that show something from one time to another.
function melee.between(from, to)
  return { shown = { { 0, false }, { from, true }, { to, false } } }
end

--- The blast that takes the place of a body.
function melee.bang(blast, children)
  return {
    name = "Bang", active = false, position = { 0, 2 }, children = { blast, children },
    components = { { "WhenShown", calls = { { hide = ref "HitBox" }, { hide = ref "Bar" } } } },
  }
end

--- The reach of a blow, with its arc and its sound.
function melee.blow(tag, reach, sound)
  local area = parts.hurt(tag, { -reach / 2, 2.4 }, { reach, 3.6 }, false)
  table.insert(area.components, { "SoundSource", sound = sound, playWhenShown = true, positional = true })
  area.children = { parts.drawn("Arc", "shots/swipe", { position = { 0.9 - reach / 2, 0.5 }, order = order.effects }) }
  return area
end

melee.slash = { length = 0.95, loop = true, tracks = {
  FarArm = { rotation = { { 0, 0 }, { 0.3, 160 }, { 0.4, 170 }, { 0.5, 5, "in" }, { 0.95, 0 } } },
  FarForearm = { rotation = { { 0, 0 }, { 0.3, -20 }, { 0.5, -55 }, { 0.95, 0 } } },
  Torso = { rotation = { { 0, 0 }, { 0.4, 14 }, { 0.5, -24, "in" }, { 0.95, 0 } } },
  Hurt = melee.between(0.46, 0.58),
} }

-- The jet builds up for a moment before it burns, and then burns in pulses.
function melee.jet(recolour)
  local burn = parts.hurt("Damage3", px(-85, 0), { 6, 1.6 }, false)
  return {
    name = "Jet", active = false, scale = { -1, 1 },
    components = { parts.hum "enemies/flame", { "Animator", clip = { length = 0.22, loop = true, tracks = {
      Hurt = melee.between(0.12, 0.2),
      Flame = { scaleY = parts.swing(0.22, 0.8, 1.15), scaleX = parts.swing(0.22, 1.03, 0.94) },
    } } } },
    children = { parts.drawn("Flame", "shots/flame", { order = 20, recolour = recolour }), burn },
  }
end
melee.flaming = { length = 0.3, tracks = {
  Jet = { shown = { { 0, true } }, scale = { { 0, 0.1 }, { 0.3, 1, "out" } } },
} }

return melee
