-- The animation controllers of a fighter's figure and of its blade.
local figure = require "prefabs.figure"

local clips = figure.clips

local function reversed(clip)
  local tracks = {}
  for bone, track in pairs(clip.tracks) do
    tracks[bone] = {}
    for property, keys in pairs(track) do
      local backwards = {}
      for i, key in ipairs(keys) do backwards[#keys + 1 - i] = { math.max(clip.length - key[1], 0), key[2], key[3] } end
      tracks[bone][property] = backwards
    end
  end
  return figure.vary(clip, tracks)
end

local run = figure.vary(clips.run, {}, { { 0.02, "step" }, { 0.28, "step" } })

-- The body is cleared away a second after the fall.
local death = figure.vary(clips.death, { ["."] = { alpha = { { 0, 1 }, { 0.7, 1 }, { 0.95, 0 } } } })
death.length = 1

local function alive(to, when)
  table.insert(when, "not Dead")
  return { to = to, when = when, blend = 0.09 }
end

local body = {
  parameters = {
    Moving = "bool", Backwards = "bool", Airborne = "bool", Falling = "bool", Dead = "bool",
    Throw = "trigger", Stab = "trigger",
  },
  layers = {
    {
      start = "idle",
      states = {
        idle = { clip = clips.idle },
        run = { clip = run, speed = 1.15 }, retreat = { clip = reversed(run), speed = 1.15 },
        jump = { clip = clips.jump }, fall = { clip = clips.fall }, dead = { clip = death },
      },
      transitions = {
        { to = "dead", when = { "Dead" } },
        alive("jump", { "Airborne", "not Falling" }),
        alive("fall", { "Airborne", "Falling" }),
        alive("run", { "not Airborne", "Moving", "not Backwards" }),
        alive("retreat", { "not Airborne", "Moving", "Backwards" }),
        alive("idle", { "not Airborne", "not Moving" }),
      },
    },
    {
      start = "rest",
      states = { rest = {}, throw = { clip = clips.throw }, stab = { clip = clips.stab, speed = 1.2 } },
      transitions = {
        { to = "throw", when = { "Throw" } },
        { to = "stab", when = { "Stab" } },
        { from = { "throw", "stab" }, to = "rest", atEnd = true },
      },
    },
  },
}

local swing = { length = 0.22, tracks = {
  Blade = { shown = { { 0, true }, { 0.21, false } } },
  Knife = { rotation = { { 0, 50 }, { 0.1, -10, "out" }, { 0.22, -35 } } },
  Slash = { alpha = { { 0, 1 }, { 0.08, 1 }, { 0.2, 0 } }, scale = { { 0, 0.7 }, { 0.15, 1.1, "out" } } },
} }

local blade = {
  parameters = { MeleeAttack = "trigger" },
  layers = { {
    start = "rest",
    states = { rest = {}, MeleeAttack = { clip = swing } },
    transitions = {
      { to = "MeleeAttack", when = { "MeleeAttack" } }, { from = "MeleeAttack", to = "rest", atEnd = true },
    },
  } },
}

return { body = body, blade = blade }
