-- The walking robots, on one pair of legs, and the hovering plasma gunner.
local arms = require "prefabs.enemies.arms"
local effects = require "prefabs.effects"
local enemy = require "prefabs.enemies.enemy"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"
local shots = require "prefabs.enemies.shots"

local drawn, merge, px = parts.drawn, parts.merge, parts.px
local in_shadow = "#b9b4c4"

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
local collapse = { length = 1.25, tracks = {
  Hips = { y = { { 0, 0 }, { 0.3, 0.1 }, { 0.6, -1.5, "in" }, { 0.7, -1.3 }, { 0.8, -1.5 } } },
  Torso = { rotation = { { 0, 0 }, { 0.08, -12 }, { 0.16, 8 }, { 0.26, -14 }, { 0.7, 48, "in" } } },
  NearGun = { rotation = { { 0, 0 }, { 0.3, -40 }, { 0.7, 10 } } },
  NearThigh = { rotation = { { 0.3, 0 }, { 0.6, 62, "in" } } }, NearShin = { rotation = { { 0.3, 0 }, { 0.6, -125 } } },
  FarThigh = { rotation = { { 0.3, 0 }, { 0.6, 55, "in" } } }, FarShin = { rotation = { { 0.3, 0 }, { 0.6, -115 } } },
  Look = { alpha = parts.fade_at(1.25) },
} }

local function controller(pace)
  local dies = { to = "dead", when = { "Die" } }
  return {
    parameters = { ground = "bool", Idle = "bool", OTD = "bool", Die = "trigger" },
    layers = {
      { start = "idle",
        states = { idle = { clip = idle }, walk = { clip = walk, speed = pace }, dead = { clip = collapse } },
        transitions = {
          dies, { from = "idle", to = "walk", when = { "ground" }, blend = 0.1 },
          { from = "walk", to = "idle", when = { "Idle" }, blend = 0.15 },
        } },
      { start = "ready", states = { ready = {}, fire = { clip = fire }, dead = {} },
        transitions = {
          dies, { from = "ready", to = "fire", when = { "OTD" } }, { from = "fire", to = "ready", atEnd = true },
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
local function sparks(height, size, replaces)
  return {
    name = "Sparks", active = false, position = { 0, height },
    components = { replaces and { "WhenShown", calls = { { hide = ref(replaces) } } } or false },
    children = { effects.electricity { size = size }, effects.small_blast { size = size }, effects.debris {} },
  }
end

local function robot(row, options)
  local size, shoulder, muzzle = row.size or 1, row.shoulder, px(table.unpack(row.muzzle))
  local torso = drawn("Torso", "robots/" .. row.torso, { order = 3, children = {
    drawn("FarGun", "robots/" .. row.gun, {
      position = px(shoulder[1] - 12, shoulder[2] + 7), order = 0, colour = in_shadow,
      children = { { name = "Muzzle2", position = muzzle } }, active = row.brain.Bullet2 ~= nil,
    }),
    drawn("NearGun", "robots/" .. row.gun, {
      position = px(table.unpack(shoulder)), order = 5,
      children = { { name = "Muzzle", position = muzzle, children = { parts.flash() } } },
    }),
  } })
  local height = 5.1 * size
  return enemy.assemble(row, options, {
    top = height + 1.1 * size, bar_width = 64 * size,
    components = { {
      "Animator", controller = controller(enemy.speed(row, options) / 3 / size),
      events = { step = { { call = "Play", on = ref "Step" } } },
    } },
    children = {
      { name = "Look", scale = size, components = { { "Group", order = order.enemies } }, children = { {
        name = "Hips", position = px(0, 59), children = { leg("Far", -14, 1, in_shadow), torso, leg("Near", 6, 4) },
      } } },
      { name = "Step", components = { { "SoundSource", sound = "enemies/robot_step", positional = true,
        pitch = 1 / size } } },
      parts.hit_box(2.3 * size, height - 0.3), parts.feet(0.8), parts.death_sound "enemies/robot_death",
      sparks(height * 0.6, size, row.shielded and "Shield"),
      row.shielded and parts.shield(4.8, height + 1, 2, 0.7) or false,
    },
  })
end

local function brain(kind, shot, speed, sound, magazine, second_shot)
  return arms.shooter(kind, shot, speed, sound,
    { CurAmmo = magazine, Bullet2 = second_shot, Shooter2 = second_shot and ref "Muzzle2" })
end

local function health(kind)
  return arms.mortal(kind, nil, { iskr = ref "Sparks" })
end

local robots = enemy.prefabs({
  sentry_robot = {
    torso = "sentry", gun = "arm_gun", shoulder = { 2, 22 }, muzzle = { -60, -6 }, attack = 18, speed = 3.5,
    hp = 500, health = health "AIShootROBOT1",
    brain = brain("AIControlShootROBOt1", shots.light_bullet, 23, "enemies/robot", 3),
  },
  strider_robot = {
    torso = "strider", gun = "arm_laser", shoulder = { 0, 16 }, muzzle = { -66, -4 }, size = 1.05, attack = 16,
    speed = 6,
    hp = 800, health = health "AIShootROBOT3",
    brain = brain("AIControlShootROBOt3", shots.bolt, 21, "enemies/plasma", 2, shots.bolt),
  },
  missile_robot = {
    torso = "launcher", gun = "missile_box", shoulder = { 8, 48 }, muzzle = { -50, 12 }, size = 1.15, attack = 21,
    speed = 2.5, hp = 800, health = health "AIShootROBOT4",
    brain = brain("AIControlShootROBOt4", shots.shoulder_missile, nil, "enemies/rocket", 2, shots.dart),
  },
  juggernaut = {
    torso = "juggernaut", gun = "arm_gatling", shoulder = { 8, 30 }, muzzle = { -70, -16 }, size = 1.5, attack = 21,
    speed = 3, shielded = true, hp = 1100, health = health "AIShootROBOT2",
    brain = brain("AIControlShootROBOt2", shots.slug, 22, "enemies/machine_gun", 3, shots.high_slug),
  },
}, robot)

local function hovering(row, options)
  return enemy.assemble(row, options, {
    top = 5.8,
    components = { { "Sprite", picture = "effects/particles/glow", colour = "#c65cffa0", size = { 5, 1.6 },
      additive = true } },
    children = {
      drawn("Look", "robots/plasma_gunner", { components = {
        { "Group", order = order.enemies }, parts.playing(1.4, true, { y = parts.swing(1.4, 0, 0.35) }),
      } }),
      { name = "Muzzle", position = px(-66, 80) },
      { name = "HitBox", tag = "AI", components = {
        { "EdgeCollider", closed = true, points = { { -1.4, 1 }, { -1.4, 4.6 }, { 1.4, 4.6 }, { 1.4, 1 } } },
      } },
      sparks(3, 1.2, "Look"),
      parts.feet(0.8), parts.death_sound "blasts/plasma",
    },
  })
end

return merge(robots, enemy.prefabs({
  plasma_gunner = {
    hp = 500, attack = 17, speed = 3,
    health = { "healhplazma1", AIDead1 = ref "DeathSound", iskr = ref "Sparks", col2 = ref "HitBox" },
    brain = { "trplazma", Shooter = ref "Muzzle", Bullet = shots.plasma, shootAi1 = "enemies/plasma" },
  },
}, hovering))
