-- Platforms that carry the hero.
local effects = require "prefabs.effects"
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"

local spinning = parts.playing(0.3, true, { rotation = { { 0, 0 }, { 0.3, 360, "linear" } } })

local function fan(x)
  return parts.drawn("Fan", "works/fan", { position = { x, -1.3 }, scale = 0.45, order = order.structures + 11,
    components = { parts.merge(spinning, { enabled = false }) } })
end

local function lamp(x, colour, active)
  return effects.glow { name = "Lamp", at = { x, 0.2 }, colour = colour, size = 0.6, opacity = 1, active = active }
end

-- The kinds of lift that go once. Each is given the mover, the starter and the width, and returns its fittings.
local starters = {}

function starters.ONPLATROM2(mover)
  mover[1] = "Goplatform"
  return false
end

function starters.ONPLATROM3(mover, starter)
  local rotor = fan(0)
  mover[1], mover.Platform, starter.Platform = "Goplatform2", ref(rotor), ref(rotor)
  return rotor
end

function starters.ONPLATROM(mover, starter)
  local beacon = lamp(0, "#ff9d2e", false)
  starter.Vert = ref(beacon)
  return { beacon, starters.ONPLATROM3(mover, starter) }
end

function starters.ONPLATROM0(mover, starter, width)
  local fittings = {}
  mover[1] = "Goplatform0"
  for number, side in ipairs { -1, 1 } do
    local x = side * (width / 2 - 0.5)
    local rotor, red, green = fan(side * 0.9), lamp(x, "#ff4636"), lamp(x, "#7dff8a", false)
    mover["Flacon" .. number], starter["Flacon" .. number] = ref(rotor), ref(rotor)
    mover["Flacon0" .. number], mover["Flacon0" .. number + 2] = ref(red), ref(green)
    fittings[number] = { rotor, red, green }
  end
  return fittings
end

local function rail(name, x)
  return { name = name, layer = "Barrier", position = { x, 0 }, active = false,
    components = { { "BoxCollider", size = { 0.4, 60 }, offset = { 0, 30.2 }, friction = 0 } },
    children = { { name = "Light", position = { -0.4, 0 }, scale = { 0.5, 1 }, components = { { "TiledSprite",
      picture = "props/mission/beam", size = { 0, 6 }, scroll = { 0, 5 }, order = order.props + 2 } } } } }
end

--- Starts the lift when the hero stands in its middle. It never comes back, so rails keep him on it, and the one behind
--- him stays.
local function going_once(level, o, platform, mover, seconds)
  local width, starter = o.width or 7, { o.once == true and "ONPLATROM2" or o.once, Platforma = ref(platform) }
  local fittings = level:expect(starters[starter[1]], "there is no starter '%s'", starter[1])(mover, starter, width)
  local behind, ahead = rail("Rail", -width / 2 + 0.2), rail("Rail", width / 2 - 0.2)
  mover.enabled = false
  parts.add(ahead, "components", { parts.hum "world/lift", parts.when_shown({ { hide = ref(ahead) } }, seconds) })
  parts.add(behind, "components", parts.when_shown { { show = ref(ahead) } })
  parts.add(platform, "children", { fittings, behind, ahead })
  -- It reaches on past the middle, for a hero who jumps aboard and would otherwise run off the far end.
  local beyond = math.max(0, width / 2 - 2.5)
  return { name = "Starter", layer = "Cue", position = platform.position, components = {
    { "BoxCollider", trigger = true, size = { 1 + beyond, 0.3 }, offset = { beyond / 2, 0.2 } },
    { "Rocketon", Rocket = ref(behind) }, starter,
  } }
end

return piece.helper("lift", "at up to rise width speed once weighted children look", function(level, o)
  level:expect(o.to or o.rise, "it needs `to`, `rise` or both")
  local from, width, speed = level:spot(o, 0.05), o.width or 7, o.speed or 5
  local to = { o.to or from[1], from[2] + (o.rise or 0) }
  local mover, points = parts.mover("Goplatform3", speed, from, to)
  local platform = level.build.lift { at = from, width = width, children = o.children, look = o.look,
    components = { mover, { "POSPARENTPLATFORM" } } }
  local seconds = math.sqrt((to[1] - from[1]) ^ 2 + (to[2] - from[2]) ^ 2) / speed
  local starter = o.once and going_once(level, o, platform, mover, seconds)

  if o.weighted then
    level:expect(not o.rise and not o.once, "a weighted lift goes only across, or the hero could strand it")
    local rotor = fan(0)
    mover.enabled = false
    parts.add(platform, "children", rotor)
    -- It feels the hero through a whole jump, so that it does not stop under him while he flies on; but not over its
    -- near end, or it would leave as he jumps aboard.
    parts.add(platform, "components", {
      { "BoxCollider", trigger = true, size = { width, 1 }, offset = { 0, 0.6 } },
      { "BoxCollider", trigger = true, size = { width - 3, 7 }, offset = { 1.5, 3.6 } }, { "ONANIM2", anim = ref(rotor) },
    })
  end
  level.route:ride(from, to, width, o.once)
  level:keep_bare(from[1], width)
  -- A rider becomes the platform's child, so it must never be part of a group that is hidden.
  level:fix { platform, points, starter or false }
  return false
end)
