-- Builds an enemy on the shared human figure. Besides what enemy.lua reads, a row has:
--   look, weapon   the figure's look and what it holds; `belt` is worn over the torso, `size` scales it all
--   arms           a function of the look's pictures, in place of a weapon; `at_muzzle` returns an object to put there
--   walk, fire     the parameters that its brain sets; `held` if `fire` stays true between shots
--   attack_clip    what it plays then, if not a recoil
--   on_death       calls to make as it falls; `corpse_stays` if it is never removed
--   stance, gait   the clips of its legs, if not idle and walk or run
--   height         of what can be hit, if it does not stand or kneel; `legless` if it floats
--   aim            degrees below level
--   extras         a function that returns further children
local enemy = require "prefabs.enemies.enemy"
local figure = require "prefabs.figure"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"

local clips, find, merge, px = figure.clips, parts.find, parts.merge, parts.px
local soldier = {}

local uniform = {
  head = "goggled", cloth = "#737584", trousers = "#5c5e6c", gear = "#3f404d", accent = "#e23b2e", hair = "#2b2530",
}

local function recoil(length, loop)
  return merge(figure.vary(clips.shoot, { Flash = parts.blink }),
    { length = length, loop = loop })
end
local one_recoil = recoil(0.14)

local death = merge(figure.vary(clips.death, { Look = { alpha = parts.fade_at(0.9) } }, { { 0.02, "died" } }),
  { length = 0.9 })
local legless_death = figure.vary(death, {
  NearThigh = false, NearShin = false, NearFoot = false, FarThigh = false, FarShin = false, FarFoot = false,
})

-- What some brains, or the mover of a gun's trolley, set and a soldier has no pose for: a robot's stand, a crouch's
-- aim, a carrier's halt, a carrier's drive.
local unshown = {
  AIControlShootTATA = "Idle", AIControlShootTATA1 = "Idle", AIControlShootSIT1 = "shoot Bool",
  AIControlShootSIT2 = "shoot Bool", AIshootraceta = "shoot Bool", AIshootraceta1 = "shoot Bool", BTRRUN = "btrstop",
  AIControlARTACAR = "btrgo",
}

local function controller(row, speed)
  local runs = speed > 6.5
  local stance = row.stance or clips.idle
  local dead = { clip = row.corpse_stays and clips.death or row.legless and legless_death or death }
  local dies = { to = "dead", when = { "Die" } }
  local walk, fire = row.walk or "ground", row.fire or "OTD"
  local attack = row.attack_clip or row.held and recoil(row.brain.fireDelay + 1 / 60, true) or one_recoil
  return {
    parameters = { [walk] = "bool", [fire] = "bool", Die = "trigger", [unshown[row.brain and row.brain[1]] or walk] = "bool" },
    layers = {
      {
        start = "stand",
        states = {
          stand = { clip = stance }, dead = dead,
          move = speed == 0 and { clip = stance }
            or { clip = row.gait or runs and clips.run or clips.walk, speed = speed / (runs and 11 or 3.5) },
        },
        transitions = {
          dies,
          { from = "stand", to = "move", when = { walk }, blend = 0.1 },
          { from = "move", to = "stand", when = { "not " .. walk }, blend = 0.15 },
        },
      },
      {
        start = "ready",
        states = { ready = {}, attack = { clip = attack }, dead = {} },
        transitions = {
          dies,
          { from = "ready", to = "attack", when = { fire } },
          { from = "attack", to = "ready", when = { "not " .. fire }, atEnd = not row.held },
        },
      },
    },
  }
end

--- The figure of a row, facing left, as an object named "Look".
function soldier.figure(row)
  local look, size = merge(uniform, row.look), row.size or 1
  local built = figure.build(look, {
    name = "Look", scale = { -size, size }, order = order.enemies, holds = row.weapon, legless = row.legless,
    arms = row.arms and row.arms(figure.pictures(look)),
    at_muzzle = { parts.flash(nil, { -0.8, 0.8 }), row.at_muzzle and row.at_muzzle() or false },
  })
  find(built, "Shoulders").rotation = row.aim and -row.aim
  if row.belt then
    table.insert(find(built, "Torso").children,
      parts.drawn("Belt", "kit/" .. row.belt, { order = figure.depth.torso }))
  end
  return built
end

-- One controller for each row and speed, so that a crowd of one kind shares it rather than holding a copy each.
local controllers = setmetatable({}, { __mode = "k" })
local function shared_controller(row, speed)
  local by_speed = controllers[row] or {}
  controllers[row] = by_speed
  by_speed[speed] = by_speed[speed] or controller(row, speed)
  return by_speed[speed]
end

--- The animator of a row's figure.
function soldier.animator(row, options)
  return { "Animator", controller = shared_controller(row, enemy.speed(row, options)),
    events = row.on_death and { died = row.on_death } }
end

function soldier.build(row, options)
  local height = row.height or (row.stance == clips.kneel and 4.1 or 4.9) * (row.size or 1)
  local hit_box = parts.hit_box(1.9, height - 0.3, row.tag)
  -- The deaths of some kinds switch a circle off as well as the box.
  local circle = row.circles and { "CircleCollider", radius = 0.5, offset = { 0, 1.5 } } or false
  table.insert(hit_box.components, circle)
  return enemy.assemble(row, options, {
    top = height + 0.8, body = row.body,
    components = { soldier.animator(row, options), circle },
    children = {
      soldier.figure(row), hit_box, parts.feet(0.7), parts.death_sound(row.dies_with or "enemies/death_1"),
      row.extras and row.extras() or false,
    },
  })
end

return soldier
