-- Every enemy of prefabs.enemies as a piece: `foes.rifleman(62)`, `foes.tank { from = "right" }`.
local effects = require "prefabs.effects"
local enemies = require "prefabs.enemies"
local order = require "prefabs.order"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"

local find, merge = parts.find, parts.merge

local function set_of(...)
  local set = {}
  for _, names in ipairs { ... } do
    for key, value in pairs(names) do set[type(key) == "string" and key or value] = true end
  end
  return set
end

local flies = set_of((require "prefabs.enemies.aircraft"))
local machines = set_of(flies, (require "prefabs.enemies.cars"), (require "prefabs.enemies.armour"),
  { "gun_trolley", "pursuit_trolley" })
local turns = set_of(piece.words [[gatling_jeep patrol_car carrier tank wheeled_tank flak_tank missile_tank mammoth
  helicopter missile_helicopter gunship hunter_drone]])

local sudden = set_of { "above", "below", "grave", "smoke" }

local flying_height = 12
local passed_on = piece.words "name health engage attack speed brain asleep carried components children"

local appearing = parts.playing(0.7, false, {
  alpha = { { 0, 0 }, { 0.35, 1 } }, colour = { { 0.15, "#1b1622" }, { 0.7, "#ffffff" } },
})
local rising = { length = 0.9, tracks = { Look = { scaleY = { { 0, 0.1 }, { 0.9, 1, "out" } } } } }

local function out_of_the_dark(foe)
  return { name = "Entrance", components = { { "Group", order = order.enemies }, appearing }, children = { foe } }
end

--- Keeps shots off a foe for its first `seconds`, so that it is still there when a script comes to wake it.
local function shield(foe, seconds)
  local body = ref(find(foe, "HitBox"))
  parts.add(foe, "components", { parts.when_shown { { hide = body } }, parts.when_shown({ { show = body } }, seconds) })
end

local function brain_of(foe)
  if foe.moveSpeed then return foe end
  for _, list in ipairs { foe, foe.components or {} } do
    for _, entry in ipairs(list) do
      local brain = type(entry) == "table" and brain_of(entry)
      if brain then return brain end
    end
  end
end

-- Each entrance takes the level, the options and `build(position, further options)`, and returns the objects.
local entrances = {}

function entrances.standing(level, o, build)
  return build(level:spot(o, o.altitude))
end

function entrances.doorway(level, o, build)
  return out_of_the_dark(entrances.standing(level, o, build))
end

function entrances.smoke(level, o, build)
  local at = level:spot(o, o.altitude)
  local size = o.machine and 3 or 1.7
  return { out_of_the_dark(build(at)), effects.puff { at = { at[1], at[2] + 2 }, size = size, colour = "#b8b2bc" } }
end

--- All who come out at one place share a door, which stays open after the first.
local function door_at(level, at)
  local place = ("%g %g"):format(table.unpack(at))
  level.doors[place] = level.doors[place] or level:fix(level.build.door { at = at })
  return level.doors[place]
end

function entrances.door(level, o, build)
  local door = door_at(level, level:spot(o))
  local opened = { name = "Doorway", active = false, children = { entrances.doorway(level, o, build) } }
  level:keep_bare(door.position[1], 6)
  return { name = "Opening", children = { opened }, components = {
    parts.sound "vehicles/door", parts.when_shown { { switchOn = "Animator", on = ref(door) } },
    parts.when_shown({ { show = ref(opened) } }, 0.35),
  } }
end

function entrances.above(level, o, build)
  local at = level:spot(o)
  return build { at[1], at[2] + 25 }
end

function entrances.below(level, o, build)
  local at = level:spot(o)
  local foe = build(at)
  local climber = { name = "Climber", components = { { "Group", order = order.enemies }, appearing },
    children = { foe } }
  return {
    { name = "Rising", components = { { "Animator", clip = rising } }, children = { climber } },
    effects.dust { at = at, size = 2.6, colour = "#7a6a58" }, effects.debris { at = at, colour = "#5a4a3c" },
  }
end

local omen, climb = 0.45, 0.7 -- seconds

--- The earth breaks, and then it climbs out, neither hurting nor to be hurt until it stands.
function entrances.grave(level, o, build)
  local at = level:spot(o)
  local foe = build(at, { asleep = true })
  local sunk = -parts.find(foe, "Overhead").position[2]
  local climber = { name = "Climber", active = false, children = { foe } }
  climber.components = {
    { "Group", order = order.ground - 1 },
    { "Animator", clip = { length = climb, tracks = { Look = { y = { { 0, sunk }, { climb, 0, "out" } } } } } },
    parts.when_shown({ { switchOff = "Group", on = ref(climber) }, { switchOn = brain_of(foe)[1], on = ref(foe) } },
      climb),
  }
  shield(foe, climb)
  local earth = { name = "Earth", position = at, components = {
    { "Sprite", picture = "enemies/dead/broken_earth", order = order.props },
    parts.playing(3, false, { scaleY = { { 0, 0.1 }, { 0.3, 1, "out" } }, alpha = { { 2.2, 1 }, { 3, 0 } } }),
    parts.when_shown({ { show = ref(climber) } }, omen),
  } }
  return { earth, climber, effects.puff { at = at, size = 1.3, colour = "#9af06a" },
    effects.debris { at = at, colour = "#5a4a3c" } }
end

--- Where something `length` long waits out of sight on that side, behind those that came before it.
local function wings(level, side, length)
  local scene, way = level.scene, side == "left" and -1 or 1
  level:expect(scene.arena or scene.hero, "only what a trigger, a zone or a wave shows can come from the %s", side)
  local edge = scene.arena and scene.arena[side] + way * scene.arena.overhang
    or scene.hero + way * (way > 0 and level.sight.ahead or level.sight.behind)
  local x = edge + way * (scene.queue[side] + length / 2)
  scene.queue[side] = scene.queue[side] + length
  return x
end

--- A vehicle that cannot turn round, or that has its place, is driven there and stays.
local function parked(level, o, build)
  local arena, way = level.scene.arena, o.from == "left" and -1 or 1
  local x = o.at or arena and arena[o.from] - way * (9 + level.scene.queue[o.from]) or level.scene.hero + way * 24
  local start, to = wings(level, o.from, 14), level:spot({ at = x, up = o.up }, o.altitude)
  for step = x, start, way do
    level:expect(o.altitude or math.abs((level.land:height_at(step) or math.huge) - to[2]) < 0.7,
      "it drives in from x = %g, and needs level ground all the way", start)
  end
  local mover, points = parts.mover("Goplatform", o.speed or 13, { start, to[2] }, to)
  local foe = build({ 0, 0 }, { carried = true, speed = 0, engage = 60 }, to)
  return { points, { name = "Arrival", position = { start, to[2] }, components = { mover }, children = { foe } } }
end

local function from_the_side(level, o, build)
  if o.machine and (o.at or not o.turns) then return parked(level, o, build) end
  level:expect(not o.at, "it walks in from the %s, and so has no `at`", o.from)
  local x, arena = wings(level, o.from, o.machine and 14 or 3.5), level.scene.arena
  local goal = arena and arena[o.from] + (o.from == "left" and 3 or -3) or x
  local at = o.altitude and level:spot({ at = goal, up = o.up }, o.altitude) or level:spot { at = x }
  level:finally(function()
    local obstacle = not o.altitude and level.route:obstacle(x, goal)
    level:expect(not obstacle, "on its way in from x = %g it is stopped at x = %s", x, obstacle)
  end)
  return build({ x, at[2] }, { engage = 200 }, { goal, at[2] })
end
entrances.left, entrances.right = from_the_side, from_the_side

local function usual_entrance(level, name, o)
  local scene = level.scene
  if not o.at and not o.on then return name:find "^pursuit" and "left" or "right" end
  if not scene.hidden or name:find "^para_" then return "standing" end
  local x = level:spot(o, 0)[1]
  local unseen = not scene.arena and scene.hero and x >= scene.hero + level.sight.ahead - 2
  return unseen and "standing" or "smoke"
end

local function make(name)
  return function(level, o, item)
    o = merge(o, { altitude = flies[name] and flying_height or nil, machine = machines[name], turns = turns[name] })
    o.from = o.from or usual_entrance(level, name, o)
    local arena = level.scene.arena

    local function build(position, further, post)
      local options = { at = position, engage = arena and 200 or nil }
      -- In a fight that has walls, what cannot turn round would drive off and leave the hero shut in.
      if arena and o.machine and not o.turns then options.speed = 0 end
      for _, key in ipairs(passed_on) do
        if o[key] ~= nil then options[key] = o[key] end
      end
      options.crew = o.crew and level:put(o.crew, { at = { 0, 0 }, from = "standing" })
      local foe = enemies[name](merge(options, further))
      local brain = brain_of(foe)
      level:expect(entrances[o.from] ~= from_the_side or further.carried or brain and brain.moveSpeed > 0,
        "it does not move, so it needs `at`")
      if o.shielded then shield(foe, o.shielded) end
      level.foes[item] = { object = foe, post = post or level:spot(o, o.altitude), arena = arena }
      return foe
    end
    local objects = level:expect(entrances[o.from], "nobody comes from '%s'", o.from)(level, o, build)
    local turns_up = name:find "^para_" or sudden[o.from]
    local grounded = type(o.at) == "number" and not (o.on or o.up or o.altitude)
    return turns_up and grounded and level:clear_of_hero(level:spot(o), objects) or objects
  end
end

local foes = {}
for name in pairs(enemies) do
  foes[name] = piece.helper(name, "at up on from crew " .. table.concat(passed_on, " "), make(name))
end

return setmetatable(foes, { __index = function(_, name) error(("there is no enemy '%s'"):format(name), 2) end })
