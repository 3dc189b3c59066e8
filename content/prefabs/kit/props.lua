-- Things to shoot.
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"

local props = {}

local blast_across = 13
-- Props are drawn large and are a little taller still to a bullet, so that level fire hits them.
local size, target_height = 1.35, 3.9

--- What a blast does to enemies and other props and, nearer in, to the hero. The script hides it again.
local function blast_area()
  local function area(name, tag, layer, across)
    return { name = name, tag = tag, layer = layer,
      components = { { "BoxCollider", trigger = true, size = { across, 7 } } } }
  end
  local blast = area("BlastArea", "Barrel", "Marker", blast_across)
  blast.active, blast.position = false, { 0, 2 }
  blast.children = { area("Shock", "Bullet3", "HeroShot", blast_across), area("Hurt", "Damage6", "Zone", 8) }
  return parts.add(blast, "components", { "Shake3" })
end

-- Each takes the prop's script, object and hidden burst, fills in the script's fields and returns further objects.
-- What shows at the end stands beside the prop and not below it, where its contacts would count as the prop's own.
local wiring = {}

function wiring.Bocha(script, object, burst)
  local blast = blast_area()
  script.bocha, script.boom, script.bullet = ref(object, "Intact"), ref(burst), ref(blast)
  return blast
end

function wiring.Bocha4(script, object, burst)
  script.bocha, script.boom = ref(object, "Intact"), ref(burst)
  return false
end

function wiring.Bocha2(script, _, burst)
  script.elect = ref(burst)
  return false
end

function wiring.Bocha3(script, object, burst)
  script.smoke = ref(burst)
  parts.add(object, "components", { "Animator", enabled = false, clip = { length = 0.15, tracks = {
    Intact = { scaleY = { { 0, 1 }, { 0.1, 0.3 } }, shown = { { 0, true }, { 0.1, false } } },
  } } })
  return false
end
wiring.Bocha5 = wiring.Bocha3

function wiring.BARRELBOOM(script, object, burst)
  local blast, intact = blast_area(), parts.find(object, "Intact")
  -- The collider goes with the look, so that no second hit finds the blast removed.
  parts.add(intact, "components", table.remove(object.components[1]))
  parts.add(object, "components", { "SoundSource", positional = true })
  script.Barel, script.BAREL, script.BOO, script.bang = ref(intact), ref(intact), ref(blast), ref(burst)
  script.SHOOTBTR2 = "blasts/barrel"
  return blast
end
wiring.DINAMITBOOM = wiring.BARRELBOOM

--- Returns the prop's objects, the prop, and what is shown when it goes.
local function build(level, o, kind, look, health)
  local script = { kind, slider = ref "Bar" }
  local object = level.build.breakable { at = { 0, 0 }, kind = look }
  local burst, box = table.remove(object.children[1]), parts.find(object, "BoxCollider")
  box.size[2], box.offset[2] = target_height / size, target_height / size / 2
  object.scale, burst.scale = size, size
  -- A car has to meet a drum to set it off, and must not be stopped by it.
  local rammed = level.driven and kind == "BARRELBOOM"
  object.layer = rammed and "Ground" or object.layer
  parts.add(object, "children", { name = "Bar", components = { { "Bar", max = health, value = health } } })
  local extras = wiring[kind](script, object, burst)
  parts.add(object, "components", {
    rammed and { "Body", mass = 0.3, gravityScale = 0, drag = 40, fixedRotation = true }
      or { "Body", type = "kinematic" },
    script,
  })
  local at = level:spot(o)
  level:keep_bare(at[1], 3)
  return { name = "Prop", position = at, children = { object, burst, extras } }, object, burst
end

local function helper(name, kind, look, health)
  props[name] = piece.helper(name, "at up on", function(level, o) return (build(level, o, kind, look, health)) end)
end

helper("barrel", "Bocha", "barrel", 400)
helper("fuel_drum", "BARRELBOOM", "barrel", 300)
helper("dynamite_box", "DINAMITBOOM", "dynamite_box", 100)
helper("loose_crate", "Bocha4", "crate", 400)

--- A crate that falls apart, and leaves the pieces that are listed in it.
props.crate = piece.helper("crate", "at up on", function(level, o)
  local objects, object = build(level, o, #o > 0 and "Bocha5" or "Bocha3", "crate", 400)
  if #o == 0 then return objects end
  local contents = level:later(piece.listed(o), { at = objects.position })
  parts.find(object, "Bocha5").obj = ref(contents)
  parts.add(parts.find(object, "Intact"), "children",
    parts.drawn("Stencil", "mission/supplies", { order = order.props + 2 }))
  return { objects, contents }
end)

--- The objects of a fuse box, and among them what is shown when it goes.
local function fuse_box(level, o)
  local objects, _, burst = build(level, o, "Bocha2", "fuse_box", 400)
  return objects, burst
end

return { helpers = props, fuse_box = fuse_box }
