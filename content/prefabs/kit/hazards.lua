-- Fire, gas, current, blades and mines.
local blast_area = require("prefabs.enemies.parts").blast_area
local effects = require "prefabs.effects"
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"
local props = require "prefabs.kit.props"

local drawn = parts.drawn
local hazards = {}

local tall_harm = "Damage5"

--- An area standing on its position that hurts five times a second: by 3, or by 5 if it is too high to be jumped.
--- `script` goes on its collider.
local function harm(width, height, script)
  local area = parts.hurt(height > 4 and tall_harm or "Damage3", { 0, height / 2 }, { width, height })
  return parts.pulsing(parts.add(area, "components", script and { script } or false), 5)
end

--- The options that place a switch, which a mission gives as an x or as `{ at =, on = }`.
local function placed(where)
  return type(where) == "table" and where or { at = where }
end

local function spaced(width, step, make)
  local objects, count = {}, math.max(1, math.floor(width / step + 0.5))
  for number = 1, count do objects[number] = make((number - (count + 1) / 2) * width / count) end
  return objects
end

local function nozzles(width)
  return spaced(width, 2, function(x) return drawn("Nozzle", "works/nozzle", { position = { x, -0.3 } }) end)
end

local function flames(width, height, script)
  local function flame(x)
    return {
      effects.fire { at = { x, 0.5 }, size = 1.15 },
      height > 4 and { effects.fire { at = { x, 2.6 }, size = 1.1 }, effects.fire { at = { x, 4.6 } } } or false,
    }
  end
  return { name = "Flames", components = { parts.hum "world/fire" },
    children = { spaced(width, 2, flame), harm(width - 0.6, height, script) } }
end

local function lever(at, colour)
  local lit = effects.glow { at = { 0, 3 }, colour = colour, size = 0.9, opacity = 1, active = false }
  parts.add(lit, "components", parts.sound "hits/metal")
  return drawn("Switch", "mission/switch", { position = at, children = { lit } }), lit
end

--- Shows `object` for the first `share` of every so many seconds.
local function cycling(object, every, share)
  return { name = "Cycle", children = { object }, components = { { "Animator", clip = {
    length = every, loop = true, tracks = { [object.name] = { shown = { { 0, true }, { every * share, false } } } },
  } } } }
end

hazards.fire = piece.helper("fire", "at up on width every lit_at out_at", function(level, o)
  local at, width = level:spot(o), o.width or 4
  local tall = o.every or o.out_at
  local fire = flames(width, tall and 7 or 2.4, "FireDamage")
  local trap = { name = "Fire", position = at,
    children = { nozzles(width), o.every and cycling(fire, o.every, 0.45) or fire } }
  level:keep_bare(at[1], width + 2)
  local x = o.lit_at or o.out_at
  if not x then return trap end

  level:expect(not o.every, "a fire that has a switch has no `every`")
  local switch, lit = lever(level:spot(placed(x)), o.lit_at and "#ff4636" or "#7dff8a")
  local script = { o.lit_at and "StopFire2" or "StopFire", Fire1 = ref(fire), Fire2 = ref(fire) }
  script[o.lit_at and "On1" or "On2"], fire.active = ref(lit), not o.lit_at
  return { trap, switch, { name = "Trigger", layer = "Cue", position = switch.position, components = {
    { "BoxCollider", trigger = true, size = { 2, 5 }, offset = { 0, 2.5 } }, script,
  } } }
end)

--- Ground that burns for seven seconds.
hazards.napalm = piece.helper("napalm", "at up on width when", function(level, o)
  local at = level:spot(o)
  return level:cued(o, at[1] - 22, function()
    local fire = flames(o.width or 5, 2.4, "Ofdamage10")
    fire.position = at
    return parts.add(parts.add(fire, "components", { "Gasstop" }), "children",
      effects.blast { sound = "blasts/napalm" })
  end)
end)

--- A jet of gas. With a `valve` it blows until that is shot; without, it bursts out as the hero nears, for 7 seconds.
hazards.gas = piece.helper("gas", "at up on valve when", function(level, o)
  local at = level:spot(o)
  local pipe = drawn("Nozzle", "works/nozzle", { position = at })
  local cloud = { name = "Gas", position = at, components = { parts.hum "enemies/flame" },
    children = { effects.gas { at = { 0, 1 }, size = 1.25 }, effects.gas { at = { 0, 3 } } } }
  level:keep_bare(at[1], 5)
  if not o.valve then
    parts.add(parts.add(cloud, "components", { "Gasstop" }), "children", harm(3, 8, "GasDamage"))
    level:fix(pipe)
    return level:cued(o, at[1] - 16, function() return cloud end)
  end

  local area = { name = "Hurt", tag = tall_harm, layer = "Zone",
    components = { { "EdgeCollider", trigger = true, closed = true,
      points = { { -1, 0 }, { -1, 8 }, { 1, 8 }, { 1, 0 } } } } }
  parts.add(cloud, "children", parts.pulsing(area, 5))
  local open, shut = drawn("Open", "works/valve_open"), drawn("Shut", "works/valve_shut", { active = false })
  local lamp = effects.glow { at = { 0, 2.8 }, colour = "#ff4636", size = 0.9 }
  parts.add(shut, "components", parts.sound "hits/metal")
  local valve = {
    name = "Valve", tag = "Eny", layer = "Prop", position = level:spot(placed(o.valve)),
    children = { open, shut, lamp },
    components = {
      { "BoxCollider", size = { 1.6, 4 }, offset = { 0, 2 } },
      { "VENTIL", Ventil1 = ref(open), Ventil2 = ref(shut), Gas = ref(cloud), On = ref(lamp), Damage = ref(area) },
    },
  }
  parts.add(shut, "components", parts.when_shown { { switchOff = "BoxCollider", on = ref(valve) } })
  level:keep_bare(valve.position[1], 3)
  return { pipe, cloud, valve }
end)

--- Arcs that stand across the way until their fuse box, at `box`, is shot.
hazards.live_wire = piece.helper("live_wire", "at up on box", function(level, o)
  local at = level:spot(o)
  local arcs = { name = "Arcs", position = at, components = { parts.hum "world/electric" }, children = { harm(2, 9) } }
  for y = 1.5, 8, 2 do table.insert(arcs.children, effects.electricity { at = { 0, y } }) end
  local box, burst = props.fuse_box(level, placed(o.box or at[1] - 4))
  parts.add(burst, "components", parts.when_shown { { hide = ref(arcs) } })
  return { drawn("Post", "mission/fence_post", { position = at }), arcs, box }
end)

hazards.spikes = piece.helper("spikes", "at up on width", function(level, o)
  local at, width = level:spot(o), o.width or 4
  level:keep_bare(at[1], width + 2)
  return { name = "Spikes", position = at,
    children = { harm(width - 0.6, 1.1), { name = "Look", position = { -width / 2, 0 },
      components = { { "TiledSprite", picture = "props/works/spikes", size = { width, 0 }, order = order.props } } } } }
end)

--- A blade half sunk in the ground, which runs to and fro if it has a `to`.
hazards.saw = piece.helper("saw", "at up on to speed", function(level, o)
  local at = level:spot(o)
  local mover, points = false, false
  if o.to then mover, points = parts.mover("Goplatform3", o.speed or 4, at, { o.to, at[2] }) end
  return { points, { name = "Saw", position = at, components = { mover, parts.hum("world/saw", 0.6) }, children = {
    harm(2.8, 1.7),
    drawn("Blade", "works/saw", { order = order.ground - 1, components = { { "Spiner", speed = { 0, 0, -700 } } } }),
  } } }
end)

local function bang(at, tag, across)
  return { name = "Bang", position = { at[1], at[2] + 1 }, active = false, components = { { "Shake3" } },
    children = { effects.blast(), effects.debris(), blast_area(tag, across) } }
end

hazards.mine = piece.helper("mine", "at up on", function(level, o)
  local at = level:spot(o)
  local blast = bang(at, "Bomb", 5)
  level:keep_bare(at[1], 3)
  return { blast, level.build.mine { at = at, components = { { "Mine", Bomb = ref(blast) } } } }
end)

--- Dynamite whose fuse is lit as the hero nears, and which goes off 1.3 seconds later.
hazards.charge = piece.helper("charge", "at up on when", function(level, o)
  local at = level:spot(o)
  local spark = effects.glow { at = { 0.1, 1.9 }, colour = "#ffb040", size = 0.8, opacity = 1 }
  local sticks = level:fix(drawn("Dynamite", "cover/dynamite", { position = at, scale = 1.2 }))
  local boom = effects.big_blast { at = { 0, 1.5 }, size = 0.8, active = false }
  local area = parts.hurt("Bomb", { 0, 2 }, { 8, 6 }, false)
  parts.add(spark, "components",
    { parts.hum "enemies/fuse", parts.playing(0.15, true, { scale = parts.swing(0.15, 0.6, 1.4) }) })
  parts.add(boom, "components", parts.when_shown { { hide = ref(spark) } })
  return level:cued(o, at[1] - 19, function()
    return { name = "Charge", position = at, children = { spark, boom, area },
      components = { { "Bocha6", dinamite = ref(sticks), boom = ref(boom), damage = ref(area) } } }
  end)
end)

return hazards
