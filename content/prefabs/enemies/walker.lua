-- Builds a robot on the one pair of legs that they all share. Besides what enemy.lua reads, a row has:
--   torso, gun          its pictures; `shoulder` and `muzzle` are in pixels, from the hip and from the shoulder
--   size                scales it all, and `torso_scale` what is above the hips; `height` if that changes its own
--   walk, fire          the parameters that its brain sets, if it is not a robot's brain
--   attack_clip         what it plays for as long as `fire` is set, in place of a recoil
--   shielded            whether it has a shield that drops now and then
--   at_muzzle, fittings, extras   functions that return further children of its muzzle, its torso and itself
local effects = require "prefabs.effects"
local enemy = require "prefabs.enemies.enemy"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"

local drawn, merge, px = parts.drawn, parts.merge, parts.px
local in_shadow = "#b9b4c4"
local walker = {}

--- Keeps its feet planted at 3 units a second.
local function stride()
  local thigh, shin, tracks = { -30, -4, 22, -12 }, { 24, 6, -6, -34 }, {}
  for side, phase in pairs { Near = 0, Far = 2 } do
    local thigh_keys, shin_keys = {}, {}
    for i = 0, 4 do
      thigh_keys[i + 1] = { i * 0.25, thigh[(i + phase) % 4 + 1], "linear" }
      shin_keys[i + 1] = { i * 0.25, -shin[(i + phase) % 4 + 1], "linear" }
    end
    tracks[side .. "Thigh"], tracks[side .. "Shin"] = { rotation = thigh_keys }, { rotation = shin_keys }
  end
  tracks.Hips = { y = { { 0, -0.15 }, { 0.25, 0.04 }, { 0.5, -0.15 }, { 0.75, 0.04 }, { 1, -0.15 } } }
  tracks.Torso = { rotation = parts.swing(1, 4, 0) }
  return { length = 1, loop = true, tracks = tracks, events = { { 0.02, "step" }, { 0.52, "step" } } }
end

local walk = stride()
local idle = { length = 1.6, loop = true, tracks = { Torso = { y = parts.swing(1.6, 0, -0.1) } } }
local kick = { x = { { 0, 0.3 }, { 0.18, 0, "out" } } }
local fire = { length = 0.18, tracks = {
  NearGun = kick, FarGun = kick, Flash = parts.blink,
} }
walker.collapse = { length = 1.25, tracks = {
  Hips = { y = { { 0, 0 }, { 0.3, 0.1 }, { 0.6, -1.5, "in" }, { 0.7, -1.3 }, { 0.8, -1.5 } } },
  Torso = { rotation = { { 0, 0 }, { 0.08, -12 }, { 0.16, 8 }, { 0.26, -14 }, { 0.7, 48, "in" } } },
  NearGun = { rotation = { { 0, 0 }, { 0.3, -40 }, { 0.7, 10 } } },
  NearThigh = { rotation = { { 0.3, 0 }, { 0.6, 62, "in" } } }, NearShin = { rotation = { { 0.3, 0 }, { 0.6, -125 } } },
  FarThigh = { rotation = { { 0.3, 0 }, { 0.6, 55, "in" } } }, FarShin = { rotation = { { 0.3, 0 }, { 0.6, -115 } } },
  Look = { alpha = parts.fade_at(1.25) },
} }

local function controller(row, pace)
  local dies = { to = "dead", when = { "Die" } }
  local walks, fires = row.walk or "ground", row.fire or "OTD"
  return {
    parameters = { [walks] = "bool", [fires] = "bool", Idle = "bool", Die = "trigger" },
    layers = {
      { start = "idle",
        states = { idle = { clip = idle }, walk = { clip = walk, speed = pace }, dead = { clip = walker.collapse } },
        transitions = {
          dies, { from = "idle", to = "walk", when = { walks }, blend = 0.1 },
          { from = "walk", to = "idle", when = { row.walk and "not " .. walks or "Idle" }, blend = 0.15 },
        } },
      { start = "ready", states = { ready = {}, fire = { clip = row.attack_clip or fire }, dead = {} },
        transitions = {
          dies, { from = "ready", to = "fire", when = { fires } },
          { from = "fire", to = "ready", when = { row.attack_clip and "not " .. fires }, atEnd = not row.attack_clip },
        } },
    },
  }
end

local function leg(side, x, depth, colour)
  return drawn(side .. "Thigh", "robots/thigh", { position = px(x, 0), order = depth, colour = colour, children = {
    drawn(side .. "Shin", "robots/shin", { position = px(10, -26), order = depth, colour = colour }),
  } })
end

--- What a robot's death shows; the object called `replaces` goes then.
function walker.sparks(height, size, replaces)
  return {
    name = "Sparks", active = false, position = { 0, height },
    components = { replaces and { "WhenShown", calls = { { hide = ref(replaces) } } } or false },
    children = { effects.electricity { size = size }, effects.small_blast { size = size }, effects.debris {} },
  }
end

local function arm(row, name, position, depth, fields)
  return drawn(name, "robots/" .. (row.gun or "arm_gun"),
    merge({ position = px(table.unpack(position)), order = depth, active = row.gun ~= nil }, fields))
end

--- The figure of a row, facing left, as an object named "Look".
function walker.figure(row)
  local shoulder, muzzle = row.shoulder or { 0, 0 }, px(table.unpack(row.muzzle or { 0, 0 }))
  local torso = drawn("Torso", "robots/" .. row.torso, { order = 3, scale = row.torso_scale, children = {
    arm(row, "FarGun", { shoulder[1] - 12, shoulder[2] + 7 }, 0, {
      colour = in_shadow, active = row.brain.Bullet2 ~= nil, children = { { name = "Muzzle2", position = muzzle } },
    }),
    arm(row, "NearGun", shoulder, 5, { children = {
      { name = "Muzzle", position = muzzle, children = { parts.flash(), row.at_muzzle and row.at_muzzle() or false } },
    } }),
    row.fittings and row.fittings() or false,
  } })
  return { name = "Look", scale = row.size, components = { { "Group", order = order.enemies } }, children = { {
    name = "Hips", position = px(0, 59), children = { leg("Far", -14, 1, in_shadow), torso, leg("Near", 6, 4) },
  } } }
end

function walker.build(row, options)
  local size = row.size or 1
  local height = row.height or 5.1 * size
  return enemy.assemble(row, options, {
    top = height + 1.1 * size, bar_width = 64 * size,
    components = { {
      "Animator", controller = controller(row, enemy.speed(row, options) / 3 / size),
      events = { step = { { call = "Play", on = ref "Step" } } },
    } },
    children = {
      walker.figure(row),
      { name = "Step", components = { { "SoundSource", sound = "enemies/robot_step", positional = true,
        pitch = 1 / size } } },
      parts.hit_box(2.3 * size, height - 0.3), parts.feet(0.8), parts.death_sound "enemies/robot_death",
      walker.sparks(height * 0.6, size, row.shielded and "Shield"),
      row.shielded and parts.shield(4.8, height + 1, 2, 0.7) or false, row.extras and row.extras(row) or false,
    },
  })
end

return walker
