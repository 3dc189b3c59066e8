-- Vans, lorries and helicopters that bring soldiers.
local enemies = require "prefabs.enemies"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"

local vans = {}

-- The fields that each kind shows, in the order of their times, and how many seconds after the stop it is `empty`.
local kinds = {
  GoFurg6 = { "a1 a2 a3", empty = 6.9 },
  GoFurg10 = { "a1 a2 a3", empty = 4 },
  GoFurg5 = { "a1 a2 a3", prefab = "gun_van", empty = 6.9 },
  GoFurg02 = { "a1 a2 a3 a4", leaves = true },
  GoFurg2 = { "a1 a2 a3 a0 a7 a8 a9 a4 a5 a6", empty = 7.5 },
  GoFurg3 = { "", prefab = "lorry" },
  GoFurg4 = { "a0 a1 a7 a2 a3 a4 a5 a6", prefab = "lorry", empty = 5.9 },
  GoFurg1 = { "a0 a1 a2 Furg2 a3 a4 a5 a6 a7 a8 a9 a10 a02", prefab = "lorry", empty = 12.8 },
}

local function kind_for(passengers)
  return passengers <= 3 and "GoFurg10" or passengers == 4 and "GoFurg02" or passengers <= 8 and "GoFurg4" or "GoFurg1"
end

--- Deals the listed pieces out over a script's fields; `place(number)` gives the options that put one down.
local function seat(level, o, script, fields, place)
  local seats, groups = piece.words(fields), {}
  level:expect(#o <= #seats, "%s carries %d, not %d", script[1], #seats, #o)
  for number, item in ipairs(o) do
    groups[number] = level:later(item, place(number))
    script[seats[number]] = ref(groups[number])
  end
  parts.fill(script, fields, ref(level.spare))
  return groups
end

--- The x out of sight from which a vehicle comes to `x`.
local function approach(level, x, side)
  local arena, way = level.scene.arena, side == "left" and -1 or 1
  if arena then return arena[side] + way * (arena.overhang + 8) end
  local edge = level.scene.hero + way * (8 + (way > 0 and level.sight.ahead or level.sight.behind))
  return way > 0 and math.max(edge, x + 10) or math.min(edge, x - 10)
end

--- Has a vehicle make off from one position to another, `delay` seconds after its child `cue` is shown. Returns the
--- points that this needs.
local function send_away(vehicle, mover, cue, delay, from, to)
  local leaving, points = parts.mover("GoHelicfon2", 12, from, to)
  leaving.enabled = false
  parts.add(vehicle, "components", leaving)
  parts.add(cue, "components", parts.when_shown({
    { switchOff = mover[1], on = ref(vehicle) }, { switchOn = leaving[1], on = ref(vehicle) }, { hide = ref(cue) },
  }, delay))
  return points
end

vans.van = piece.helper("van", "at when kind from speed", function(level, o)
  local name, side, stop = o.kind or kind_for(#o), o.from or "right", level:spot(o)
  local kind, way = level:expect(kinds[name], "there is no van '%s'", name), side == "left" and -1 or 1
  level:expect(way > 0 or not (name == "GoFurg5"), "a van with a gun comes from the right")
  return level:cued(o, stop[1] - 28, function()
    local start = { approach(level, stop[1], side), stop[2] }
    for x = stop[1], start[1], way do
      level:expect(math.abs((level.land:height_at(x) or math.huge) - stop[2]) < 0.7,
        "it drives in from x = %g, and needs level ground all the way", start[1])
    end
    local mover, points = parts.mover(name, o.speed or 15, start, stop, kind.leaves and start or nil)
    -- It backs out to just beyond where it came from: on that very point it would set off again.
    if kind.leaves then points[3].position = { start[1] + way * 12, start[2] } end
    local van = enemies[kind.prefab or "van"] { at = start, components = { mover } }
    van.scale, mover.anim, mover.stopi = { way, 1 }, ref(van), ref(van, "Brakes")
    -- A survival arena would fill up with empty vans.
    local crowds = kind.empty and level.scene.arena and level.scene.arena.roamed
    local way_back = crowds and send_away(van, mover, parts.find(van, "Brakes"), kind.empty + 0.8, stop, start)
    return { van, points, way_back or false, seat(level, o, mover, kind[1], function(number)
      local behind = kind.prefab == "lorry" and 1 + number % 3 * 1.8 or 0.6 + number % 3 * 0.8
      return { at = { stop[1] + way * behind, stop[2] + (kind.prefab == "lorry" and 3 or 0.6) }, from = "doorway" }
    end) }
  end)
end)

local hovering_height = 13

--- A helicopter that hovers over `at` and lets up to six soldiers down, in pairs.
vans.airdrop = piece.helper("airdrop", "at when from speed", function(level, o)
  local foot, side = level:spot(o), o.from or "right"
  local way, hover = side == "left" and -1 or 1, { foot[1], foot[2] + hovering_height }
  return level:cued(o, foot[1] - 28, function()
    -- Where the whole drop may move aside for the hero, it starts high enough to be out of sight even then.
    local roamed = level.scene.arena and level.scene.arena.roamed
    local start = { approach(level, foot[1], side) + way * 4, hover[2] + (roamed and 18 or 5) }
    local mover, points = parts.mover("GoHelicfon3level", o.speed or 16, start, hover)
    local helicopter = enemies.transport_helicopter { at = start, components = { mover } }
    local rope = parts.find(helicopter, "Rope")
    helicopter.scale, mover.Vert2 = { way, 1 }, ref(rope)
    local further = send_away(helicopter, mover, rope, #o > 4 and 10.5 or #o > 2 and 6 or 4, hover,
      { hover[1] - way * 40, hover[2] + 30 })
    local soldiers = seat(level, o, mover, "a1 a2 a3 a4 a5 a6", function(number)
      return { at = { foot[1] + (number % 2 - 0.5) * 1.6, hover[2] - 4 - number % 2 * 2.5 }, from = "doorway" }
    end)
    return level:clear_of_hero(foot, { helicopter, points, further, soldiers })
  end)
end)

return vans
