-- The clips that every figure shares. Those that move the legs keep the weapon level; `shoot`, `reload`, `throw` and
-- `stab` move only the arms and head, so they can play on a layer of their own.
local skeleton = require "prefabs.figure.skeleton"

local clips = {}

--- A clip from whole-body poses: { time, near = foot, far = foot, rise =, lean = }, a foot being { x, lift, tilt }.
local function posed(length, loop, ease, poses)
  local tracks = {}
  local function key(bone, property, time, value)
    tracks[bone] = tracks[bone] or {}
    tracks[bone][property] = tracks[bone][property] or {}
    table.insert(tracks[bone][property], { time, value, ease })
  end
  for _, pose in ipairs(poses) do
    local time, rise, lean = pose[1], pose.rise or 0, pose.lean or 0
    for side, stance in pairs(skeleton.stance) do
      local foot = pose[side:lower()] or { stance, 0, 0 }
      local placed, wanted = { skeleton.leg(stance, 0, 0, 0) }, { skeleton.leg(foot[1], foot[2], foot[3], rise) }
      for i, bone in ipairs { "Thigh", "Shin", "Foot" } do
        key(side .. bone, "rotation", time, wanted[i] - placed[i])
      end
    end
    key("Hips", "y", time, rise / 25)
    key("Torso", "rotation", time, -lean)
    key("Shoulders", "rotation", time, lean)
    key("Neck", "rotation", time, lean * 0.6)
  end
  return { length = length, loop = loop, tracks = tracks }
end

--- A looping gait from one foot's path; the other foot is half a cycle behind, and the hips bob twice.
local function gait(length, lean, rises, path)
  local poses = {}
  for i = 0, #path do
    poses[i + 1] = {
      length * i / #path, lean = lean, rise = rises[i % #rises + 1],
      near = path[i % #path + 1], far = path[(i + #path // 2) % #path + 1],
    }
  end
  return posed(length, true, "linear", poses)
end

clips.idle = posed(1.8, true, "smooth", { { 0 }, { 0.9, rise = -1.6, lean = 2 }, { 1.8 } })

--- Keeps its feet planted at 11 units a second.
clips.run = gait(0.52, 9, { -2, -5, -3, 2, 2 }, {
  { 17, 0, 8 }, { 2, 0, 0 }, { -14, 1, -14 }, { -27, 11, -60 }, { -29, 23, -95 },
  { -19, 24, -90 }, { -3, 19, -55 }, { 14, 17, -15 }, { 27, 15, 15 }, { 26, 6, 20 },
})

--- The same speed, giving ground while still facing forwards.
clips.back_away = gait(0.46, -3, { -2, -4, -2, 1 }, {
  { -18, 1, -15 }, { -1, 0, 0 }, { 16, 0, 8 }, { 23, 8, 15 },
  { 14, 15, -10 }, { -4, 17, -45 }, { -21, 15, -65 }, { -26, 8, -45 },
})

--- Keeps its feet planted at 3.5 units a second.
clips.walk = gait(0.8, 3, { -2, -0.5, 1.2, -0.5 }, {
  { 17, 0, 12 }, { 9, 0, 0 }, { 0, 0, 0 }, { -9, 0, 0 }, { -17, 2, -18 }, { -12, 7, -32 }, { 1, 7, -10 }, { 14, 4, 8 },
})

clips.jump = posed(0.3, false, "out", {
  { 0, near = { -10, 0, -35 }, far = { 6, 2, -25 }, lean = 2 },
  { 0.3, near = { -16, 15, -60 }, far = { 13, 19, -10 }, lean = 7 },
})

clips.fall = posed(0.35, false, "smooth", {
  { 0, near = { -16, 15, -60 }, far = { 13, 19, -10 }, lean = 7 },
  { 0.35, near = { -12, 6, -30 }, far = { 16, 3, 5 }, lean = -3 },
})

clips.land = posed(0.2, false, "out", { { 0, rise = -4 }, { 0.06, rise = -11, lean = 10 }, { 0.2 } })

local kneeling = { near = { -20, 4, -70 }, far = { 17, 0, 0 } }
clips.kneel = posed(1.8, true, "smooth", {
  { 0, rise = -21, lean = 4, near = kneeling.near, far = kneeling.far },
  { 0.9, rise = -21, lean = 7, near = kneeling.near, far = kneeling.far },
  { 1.8, rise = -21, lean = 4, near = kneeling.near, far = kneeling.far },
})

--- Seated, with the hips where they are when standing.
clips.sit = posed(1, true, "smooth", { { 0, near = { 26, 18, 20 }, far = { 30, 20, 20 }, lean = -4 } })

clips.shoot = { length = 0.12, tracks = {
  Arms = { x = { { 0, -0.2 }, { 0.12, 0, "out" } } },
  Head = { rotation = { { 0, 3 }, { 0.12, 0 } } },
} }

clips.reload = { length = 0.7, tracks = {
  Arms = { rotation = { { 0, 0 }, { 0.14, -20 }, { 0.42, -16 }, { 0.52, 9, "out" }, { 0.7, 0 } } },
  FarArm = { rotation = { { 0, 0 }, { 0.2, -50 }, { 0.32, -55 }, { 0.48, -8 }, { 0.7, 0 } } },
  Head = { rotation = { { 0, 0 }, { 0.15, -14 }, { 0.45, -12 }, { 0.7, 0 } } },
} }

--- The hand lets go at 0.1 s.
clips.throw = { length = 0.45, tracks = {
  NearArm = { rotation = { { 0, 215 }, { 0.1, 135, "in" }, { 0.22, 50, "out" }, { 0.45, 0 } } },
  NearForearm = { rotation = { { 0, -10 }, { 0.1, -70 }, { 0.22, -70 }, { 0.45, 0 } } },
  Head = { rotation = { { 0, 10 }, { 0.2, -6 }, { 0.45, 0 } } },
} }

--- The blade is furthest out at 0.08 s.
clips.stab = { length = 0.3, tracks = {
  Arms = { x = { { 0, -0.15 }, { 0.08, 0.4, "out" }, { 0.3, 0 } } },
  FarArm = { rotation = { { 0, 70 }, { 0.08, 62, "out" }, { 0.16, 25 }, { 0.3, 0 } } },
  FarForearm = { rotation = { { 0, 10 }, { 0.08, -75, "out" }, { 0.16, -70 }, { 0.3, 0 } } },
  Head = { rotation = { { 0, 0 }, { 0.08, -8 }, { 0.3, 0 } } },
} }

--- Knocked off its feet, the figure lands on its back and stays there.
clips.death = { length = 0.7, tracks = {
  Hips = {
    x = { { 0, 0 }, { 0.45, -1.3, "out" }, { 0.7, -1.5 } },
    y = { { 0, 0 }, { 0.15, 0.45, "out" }, { 0.42, -1.4, "in" }, { 0.53, -1.15, "out" }, { 0.66, -1.4, "in" } },
    rotation = { { 0, 0 }, { 0.42, 86, "linear" }, { 0.53, 80 }, { 0.66, 86 } },
  },
  Torso = { rotation = { { 0, 0 }, { 0.12, 16 }, { 0.45, -4 }, { 0.7, 0 } } },
  Neck = { rotation = { { 0, 0 }, { 0.12, 28 }, { 0.45, -14 }, { 0.7, 12 } } },
  Shoulders = { rotation = { { 0, 0 }, { 0.2, 50 }, { 0.45, -20 }, { 0.7, -78 } } },
  NearThigh = { rotation = { { 0, 0 }, { 0.3, 50 }, { 0.55, 15 }, { 0.7, 0 } } },
  NearShin = { rotation = { { 0, 0 }, { 0.3, -30 }, { 0.7, 20 } } },
  FarThigh = { rotation = { { 0, 0 }, { 0.25, 10 }, { 0.5, 35 }, { 0.7, 16 } } },
  FarShin = { rotation = { { 0, 0 }, { 0.3, -10 }, { 0.7, -60 } } },
} }

return clips
