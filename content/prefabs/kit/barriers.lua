-- What keeps the hero back: the fences of a zone, barriers that fall with an enemy, and gates.
local effects = require "prefabs.effects"
local key_enemy = require "prefabs.kit.key_enemy"
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"

local barriers = {}

local lighting = parts.playing(0.35, false, { scaleY = { { 0, 0 }, { 0.35, 1, "out" } } })

--- A collider that stops the hero alone, and that he cannot get over.
function barriers.collider()
  return { "BoxCollider", size = { 1, 240 }, friction = 0 }
end

--- The beam of a fence, on a post that is there from the start.
function barriers.beam(level, x)
  local at = level:spot { at = x }
  level:fix(parts.drawn("FencePost", "mission/fence_post", { position = at, order = order.props + 3 }))
  return { name = "Beam", position = { x, at[2] + 1.5 }, components = { lighting }, children = {
    { name = "Light", position = { -0.8, 0 }, components = { { "TiledSprite", picture = "props/mission/beam",
      size = { 0, 48 }, scroll = { 0, 9 }, order = order.props + 2 } } },
    effects.glow { colour = "#ff4636", size = 1.1, order = order.props + 4 },
  } }
end

function barriers.wall(level, x)
  return { name = "Wall", layer = "Barrier", position = { x, level:floor(x) }, components = { barriers.collider() } }
end

--- A beam that only the hero cannot pass.
function barriers.fence(level, x)
  return { barriers.beam(level, x), barriers.wall(level, x) }
end

barriers.barrier = piece.helper("barrier", "at key kind", function(level, o)
  level:expect(o.key, "it needs a `key`, the enemy whose fall opens it")
  local guard = not level.foes[o.key] and level:put(o.key)
  local bar, post = key_enemy(level, o.key), level.foes[o.key].post
  level:expect(o.at - 40 <= post[1] and post[1] <= o.at + 18, "its key must be from 40 before it to 18 behind it")
  local wall, beam = barriers.wall(level, o.at), barriers.beam(level, o.at)
  local sensor = { "PolygonCollider", trigger = true, points = { { -3, -99 }, { 0, -99 }, { 0, 99 }, { -3, 99 } } }
  local opened = { { hide = ref(beam) }, { hide = ref "Go" }, { show = ref "Go" } }
  parts.add(wall, "components", {
    { o.kind or "Nonlife", slider = bar }, o.kind == "Noguns" and sensor,
    -- Noguns looks at the bar only as the hero comes up, which would leave one who is already there shut out.
    { "WhenEmpty", slider = bar, calls = { opened, o.kind == "Noguns" and { switchOff = "BoxCollider" } } },
  })
  return { guard, wall, beam }
end)

local gate_height, winding_time = 10, 2

--- A gate that sinks as the hero comes near, or for as long as he stands on its `plate`.
barriers.gate = piece.helper("gate", "at when plate", function(level, o)
  local at = level:spot(o)
  local gate = level.build.gate { at = at, height = gate_height }
  local rumble = { "SoundSource", sound = "world/gate", positional = true }
  level:keep_bare(at[1], 5)
  parts.add(gate, "components", rumble)
  local animator = parts.find(gate, "Animator")
  animator.clip.events, animator.events = { { 0.02, "moves" } }, { moves = { { call = "Play" } } }
  if o.set_off then return gate end
  if not o.plate then return { gate, level:area(o.when or at[1] - 14, { "AnimOn", anim = ref(gate) }) } end

  level:expect(o.plate < o.at - 3 and not level.driven, "its plate must lie before it, and needs a hero on foot")
  local plate = level:spot { at = o.plate }
  local offset = { plate[1] - at[1], plate[2] - at[2] }
  animator.speed = animator.clip.length / winding_time
  gate.layer, parts.find(gate, "Bar").layer = "Switch", "Ground"
  parts.add(gate, "components", {
    { "BoxCollider", trigger = true, size = { 3.4, 1 }, offset = { offset[1], offset[2] + 0.5 } }, { "ONANIM" },
  })
  level:keep_bare(plate[1], 5)
  return { gate, parts.drawn("Plate", "mission/plate", { position = plate, children = {
    parts.drawn("Hint", "mission/down_arrow", { position = { 0, 2.2 },
      components = { parts.playing(0.8, true, { y = parts.swing(0.8, 0, 0.6) }) } }),
  } }) }
end)

return barriers
