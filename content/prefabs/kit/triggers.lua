-- What the hero sets off by walking on: ambushes, paratroopers, doors, and things that open or fall.
local banners = require "prefabs.kit.banners"
local effects = require "prefabs.effects"
local enemies = require "prefabs.enemies"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"
local widgets = require "prefabs.widgets"

local triggers = {}

local ambushes = { "Rocketon", "AION3", "AION2", "AION5", "AION", "AION6", "AION7", "AION8", "AION9", "AION10" }
local drops = { "PARASUTEON", "PARASHUT2", "PARASHUT3", "PARASUTEON2" }

--- A trigger of `kind` at `x` that shows each of the listed pieces through the field `field_of(number)`.
local function springing(level, o, kind, field_of)
  local x = level:expect(o.at, "it needs `at`")
  level:expect(x > level.start + 1, "the hero starts past it, at x = %g", level.start)
  local script, groups = { kind }, {}
  local scene = { hero = x, queue = { left = 0, right = 0 } }
  for number, item in ipairs(o) do
    groups[number] = level:group(item, scene)
    script[field_of(number)] = ref(groups[number])
  end
  return { name = "Ambush", children = { level:area(x, script), groups } }
end

triggers.ambush = piece.helper("ambush", "at kind", function(level, o)
  local kind = o.kind or level:expect(ambushes[#o], "it takes 1 to 10 pieces; a list of pieces counts as one")
  return springing(level, o, kind, function(number) return #o == 1 and "Rocket" or "AI" .. number end)
end)

triggers.paratroopers = piece.helper("paratroopers", "at", function(level, o)
  local kind = level:expect(drops[#o], "it takes 1 to 4 paratroopers")
  return springing(level, o, kind, function(number) return "AIPARASHUTE" .. (number > 1 and number or "") end)
end)

--- Where a vehicle or helicopter that parks at a stop marker halts for good, and then fights only a hero within its
--- attack range.
triggers.stop_marker = piece.helper("stop_marker", "at up on", function(level, o)
  return enemies.stop_marker { at = level:spot(o) }
end)

local door_lead = 22 -- how far ahead of the hero a door opens
local doors = {
  sentry_robot = "DOORROBOT1", commando = "DOORROBOT2", hook_fighter = "DOORROBOT3", strider_robot = "DOORROBOT4",
  rifleman = "DOORROBOT5", juggernaut = "DOORROBOT6", missile_robot = "DOORROBOT7", bomber = "DOORROBOT8",
}

triggers.door = piece.helper("door", "at up on when", function(level, o)
  local at, foe = level:spot(o), level:expect(o[1], "it needs an enemy")
  local kind = doors[foe.helper]
  if not kind then
    return level:cued(o, at[1] - door_lead, function() return level:put(foe, { at = at, from = "door" }) end)
  end
  local door = level:fix(level.build.door { at = at })
  local group = level:later(foe, { at = at, from = "doorway", asleep = true, shielded = 0.8 })
  local steam = effects.puff { at = { at[1], at[2] + 2 }, active = false, sound = "vehicles/door" }
  -- The script shows the enemy itself, and the group that makes its entrance has to follow.
  local robo, entrance = level.foes[foe].object, parts.find(group, "Entrance")
  group.active, robo.active = true, false
  entrance.components[2] = parts.merge(entrance.components[2], { enabled = false })
  parts.add(robo, "components", parts.when_shown { { switchOn = "Animator", on = ref(entrance) },
    { show = ref(steam) } })
  level:keep_bare(at[1], 6)
  local script = { kind, Door = ref(door), Robo = ref(robo), Din = kind == "DOORROBOT4" and ref(steam) or nil }
  return { group, steam, level:area(o.when or at[1] - door_lead, script) }
end)

--- A piece of the theme's scenery that falls over, to the "left" or the right, when it is set off.
triggers.toppling = piece.helper("toppling", "at up on to", function(level, o)
  local at, way = level:spot(o), o.to == "left" and -1 or 1
  level:keep_bare(at[1] + way * 3, 12)
  return { name = "Toppling", position = at,
    components = { { "Animator", enabled = false, clip = { length = 1.5, tracks = {
      Piece = { rotation = { { 0, 0 }, { 1, -86 * way, "in" }, { 1.15, -80 * way }, { 1.3, -86 * way } } },
      Blast = { shown = { { 0, false }, { 0.02, true } } }, Dust = { shown = { { 0, false }, { 1, true } } },
    } } } },
    children = {
      level:scenery(o[1]),
      effects.blast { at = { -way, 1 }, active = false },
      effects.dust { at = { way * 5, 0.5 }, size = 3.5, active = false, sound = "world/collapse" },
    },
  }
end)

local starters = { "AnimOn", "AnimOn2", "AnimOn1" }

--- Starts one to three things that wait to be animated, such as `toppling` scenery or a `gate`.
triggers.set_off = piece.helper("set_off", "at", function(level, o)
  local script, objects = { level:expect(starters[#o], "it takes 1 to 3 pieces") }, {}
  for number, item in ipairs(o) do
    objects[number] = level:put(item, { set_off = true })
    script["anim" .. (number > 1 and number or "")] = ref(objects[number])
  end
  return { objects, level:area(o.at, script) }
end)

--- Shows its pieces `delay` seconds after it is shown itself.
triggers.after = piece.helper("after", "delay", function(level, o)
  local group = level:later(piece.listed(o))
  return { name = "Delay", components = { parts.when_shown({ { show = ref(group) } }, o.delay or 1) },
    children = { group } }
end)

--- Shows its pieces when the enemy `of` falls, or is down to the share `left` of its health.
triggers.phase = piece.helper("phase", "of left", function(level, o)
  local foe = level:expect(level.foes[o.of], "`of` must be an enemy that is listed earlier")
  local group = level:later(piece.listed(o))
  return { name = "Phase", children = { group }, components = {
    { "WhenEmpty", slider = ref(foe.object, "Bar"), left = o.left, calls = { { show = ref(group) } } },
  } }
end)

--- A card like the mission's title, for a boss or a turn in the fight.
triggers.announce = piece.helper("announce", "heading caption when", function(level, o)
  return level:cued(o, level.start, function()
    return widgets.canvas { name = "Announcement", order = 5,
      banners.card(o.heading, o.caption, { colour = "bad", sound = "world/radio" }) }
  end)
end)

--- Takes a piece that is listed earlier out of the level, such as a pillbox that cannot be destroyed.
triggers.withdraw = piece.helper("withdraw", "when", function(level, o)
  local foe = level:expect(level.foes[o[1]], "it needs an enemy that is listed earlier")
  return level:cued(o, foe.post[1] + level.sight.behind, function()
    return { name = "Withdrawal", components = { { "Delvert", vert = ref(foe.object) } },
      children = { effects.blast { at = { foe.post[1], foe.post[2] + 2 } } } }
  end)
end)

return triggers
