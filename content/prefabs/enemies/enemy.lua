-- What all enemies share: the object that carries brain, health and bar, and the options that a mission may give.
local parts = require "prefabs.enemies.parts"

local merge = parts.merge
local enemy = {}

--- Stands for the enemy's own object in the fields of its components.
enemy.itself = {}

-- So heavy that shots do not push it about.
local standing = { "Body", mass = 500, fixedRotation = true }
local carried = { "Body", type = "kinematic" }

--- The walking or driving speed after the mission's say. What is carried does not move by itself.
function enemy.speed(row, options)
  return options.speed or options.carried and 0 or row.speed or 0
end

--- For a further brain of an enemy: it reaches as far as the mission's `attack`, if there is one.
function enemy.ranges(brain, options)
  local attack = brain.attackDistance and options.attack
  return attack and { attackDistance = attack, engaugeDistance = math.max(attack, brain.engaugeDistance) } or {}
end

local function brain(row, options)
  return merge(
    { slider = row.watches_bar ~= false and ref "Bar" or nil, engaugeDistance = options.engage or row.engage or 35 },
    { attackDistance = options.attack or row.attack, moveSpeed = enemy.speed(row, options) },
    row.brain, options.brain, { enabled = not options.asleep })
end

--- A death that stops a mover needs one; it stays switched off unless the mission brings its own.
local function idle_mover(kind, options)
  for _, component in ipairs(options.components or {}) do
    if component[1] == kind then return false end
  end
  local here = ref "Overhead"
  return merge({ kind, enabled = false, speed = 0, pos1 = here, pos2 = here, startPos = here },
    kind == "GoHelicfon3" and { pos3 = here }, kind == "GoTANK" and { anim = enemy.itself, Tank = here })
end

--- Builds an enemy. Its `row` has:
---   brain, health    its two components, without the fields that are filled in here
---   hp, most         its starting health and, if that is less, the most that its kind can have
---   engage, attack, speed, tag, carried; `also`, a further component; `mover`, the kind that its death switches off
---   watches_bar      `false` for the few brains that have no bar
--- The mission's `options` are listed in docs/enemies.md. Its builder's `build` has:
---   top, bar_width   where its bar floats, and how wide it is
---   body             `false` if it never falls, or fields of its `Body`
---   wheelbase        if it tilts with the ground
---   smoke            whether it has a child "Smoke" to show when badly hurt
---   components, children
function enemy.assemble(row, options, build)
  local object = {
    name = options.name or row.name, tag = row.tag or "AI", layer = "Enemy",
    position = options.at, active = options.active,
  }
  local falls = build.body ~= false and not options.carried and not row.carried
  local health = row.health and math.min(options.health or row.hp, row.most or row.hp)
  local function bound(component)
    for field, value in pairs(component) do
      if value == enemy.itself then component[field] = ref(object) end
    end
    return component
  end
  local mover = row.mover and idle_mover(row.mover, options)
  object.components = {
    falls and merge(standing, build.body) or carried,
    falls and { "Footing", wheelbase = build.wheelbase } or false,
    { "SoundSource", positional = true, pitchSpread = 0.05 },
    row.brain and bound(brain(row, options)) or false,
    health and bound(merge({ slider = ref "Bar", currentHealth = health }, row.health)) or false,
    health and { "HealthDisplay", slider = ref "Bar", overhead = ref "Overhead", look = ref "Look",
      smoke = build.smoke and ref "Smoke" or nil } or false,
    mover and bound(mover) or false,
    row.also and bound(merge(row.also, enemy.ranges(row.also, options),
      { enabled = row.also.enabled ~= false and not options.asleep })) or false,
    build.components or false, options.components or false,
  }
  local bar = parts.bar(health or 1, build.top, build.bar_width or 56)
  bar.active = health ~= nil
  object.children = { bar, build.children, options.children or false }
  return object
end

--- The prefab functions for a table of rows. `builder(row, options)` makes one enemy.
function enemy.prefabs(rows, builder)
  local prefabs = {}
  for key, row in pairs(rows) do
    local named = merge({ name = (("_" .. key):gsub("_(%l)", string.upper)) }, row)
    prefabs[key] = function(options) return builder(named, options or {}) end
  end
  return prefabs
end

return enemy
