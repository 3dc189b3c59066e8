-- Rockets and bombs from the sky. Each spot is marked on the ground before it is hit.
local blast_area = require("prefabs.enemies.parts").blast_area
local effects = require "prefabs.effects"
local enemies = require "prefabs.enemies"
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"

local strikes = {}

local warning = 1.1 -- seconds from the mark to the hit

local function missile(picture, rotation, clip)
  return { name = "Missile", rotation = rotation, components = {
    { "Sprite", picture = "enemies/shots/" .. picture, order = order.shots }, clip,
    { "Particles", picture = "effects/particles/puff", order = order.shots - 1, rate = 40, loop = true, life = 0.5,
      speed = { 0, 1 }, size = { 0.3, 0.5 }, sizes = { 0.6, 1.3 }, colours = { "#e8e0d8b0", "#8a869400" } },
  } }
end

local blinking = parts.playing(0.25, true, { alpha = parts.swing(0.25, 1, 0.45), scale = parts.swing(0.25, 1, 1.12) })
local falling = parts.playing(warning, false, {
  x = { { 0, 14 }, { warning, 0, "linear" } }, y = { { 0, 44 }, { warning, 1, "linear" } },
})
local climbing = parts.playing(1, false, { x = { { 0, 0 }, { 1, -10, "in" } }, y = { { 0, 0 }, { 1, 40, "in" } } })

local function impact(level, x, picture)
  -- It lingers, so it goes behind the fighters and the marks of the next salvo.
  local smoke = { name = "Crater", children = { effects.smoke() },
    components = { { "Group", order = order.structures + 15, alpha = 0.6 }, { "Texdestroid" } } }
  local rubble = effects.debris { size = 1.2 }
  parts.add(rubble.children[1], "components", { "AutoDestruct2" })
  local hit = { name = "Hit", active = false, position = { 0, 1 }, components = { { "Shake4" } },
    children = { effects.blast { sound = "blasts/rocket" }, rubble, blast_area("Damage6", 6), smoke } }
  local incoming = { name = "Incoming", components = {
    { "DestroyInTime", destroyTime = warning },
    { "SoundSource", sound = "enemies/bomb_fall", playWhenShown = true, positional = true },
  }, children = {
    parts.drawn("Target", "mission/target", { order = order.effects, components = { blinking } }),
    missile(picture, 72, falling),
  } }
  return { name = "Impact", active = false, position = level:spot { at = x, up = 0 }, children = { incoming, hit },
    components = { parts.when_shown({ { show = ref(hit) } }, warning) } }
end

local function launch(level, x)
  local rocket = { name = "Launch", active = false, position = { x, level:floor(math.min(x, level.land.length)) + 2 },
    components = { parts.sound "enemies/rocket" } }
  rocket.children = { { name = "Rocket", components = { { "Racetamul" } },
    children = { missile("missile", -76, climbing) } } }
  return rocket
end

-- The fields that show the hits of each kind, and those that show rockets going up before.
local kinds = {
  Onbomb2 = { "a1", picture = "bomb" }, Onbomb = { "a1 a2 a3", picture = "bomb" }, FlyRaceta8 = { "p2 p3 p4" },
  FlyRaceta7 = { "p1 p2 p3 p4", launches = "Raceta2 Raceta3 Raceta4" },
  FlyRaceta07 = { "p1 p2 p3 p4", launches = "Raceta2 Raceta3 Raceta4" },
}

local function strike(level, o, name)
  local kind = level:expect(kinds[name], "there is no strike '%s'", name)
  local script, objects, fields = { name }, {}, piece.words(kind[1])
  level:expect(#o >= 1 and #o <= #fields, "%s hits 1 to %d places", name, #fields)
  for number, x in ipairs(o) do
    objects[number] = impact(level, x, kind.picture or "missile")
    script[fields[number]] = ref(objects[number])
  end
  for number, field in ipairs(piece.words(kind.launches)) do
    table.insert(objects, launch(level, (o.from or math.max(table.unpack(o)) + 8) + number))
    script[field] = ref(objects[#objects])
  end
  return { objects, { name = "Strike", components = { parts.fill(script, kind[1], ref(level.spare)) } } }
end

strikes.salvo = piece.helper("salvo", "when kind from", function(level, o)
  return level:cued(o, math.min(table.unpack(o)) - 30, function()
    return strike(level, o, o.kind or #o <= 3 and "FlyRaceta8" or "FlyRaceta7")
  end)
end)

--- A bomber that passes high over `x` after `seconds`, flying left.
local function overflight(level, x, seconds)
  local y, speed = level:floor(x) + 19, 30
  local start = { x + speed * seconds, y }
  local mover, points = parts.mover("GoSOMOLET2", speed, start, { x - 90, y })
  local plane = enemies.drone { at = start, asleep = true, carried = true, components = { mover } }
  mover.Samolet = ref(plane)
  return { name = "Overflight", children = { plane, points } }
end

strikes.bombing_run = piece.helper("bombing_run", "when", function(level, o)
  return level:cued(o, math.min(table.unpack(o)) - 30, function()
    return { overflight(level, o[1], 1.3), strike(level, o, #o == 1 and "Onbomb2" or "Onbomb") }
  end)
end)

--- A plane's rocket turns one piece of the theme's scenery into another: `{ at = 80, "statue", "rubble" }`.
strikes.demolition = piece.helper("demolition", "at when", function(level, o)
  local at = level:spot(o)
  local whole, ruin = level:fix(level:scenery(o[1], at)), level:fix(level:scenery(o[2], at))
  ruin.active = false
  parts.add(ruin, "children", { effects.fire(), effects.smoke { at = { 1, 1 }, size = 1.5 } })
  level:keep_bare(at[1], 12)
  return level:cued(o, at[1] - 44, function()
    local plane = overflight(level, at[1], 1.6)
    local rocket = { name = "Rocket", active = false, position = at,
      components = { { "DestroyInTime", destroyTime = 2 } },
      children = { missile("missile", 40, parts.playing(2, false, {
        x = { { 0, 60 }, { 2, 0, "in" } }, y = { { 0, 50 }, { 2, 2, "in" } },
      })) } }
    local boom = { name = "Boom", active = false, position = { at[1], at[2] + 2 }, components = { { "Shake2" } },
      children = { effects.big_blast { sound = "blasts/big" }, effects.debris { size = 1.8 } } }
    plane.active = false
    return { plane, rocket, boom, { name = "Strike", components = {
      { "FlyRaceta6", Samolet = ref(plane), Raceta2 = ref(rocket), Boom2 = ref(boom), tex1 = ref(whole),
        tex2 = ref(ruin) },
    } } }
  end)
end)

return strikes
