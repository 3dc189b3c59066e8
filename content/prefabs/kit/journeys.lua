-- Things that cross the level on a set path: fly-bys, convoys, patrols, crashes and runners.
local aircraft = require "prefabs.enemies.aircraft"
local blast_area = require("prefabs.enemies.parts").blast_area
local clips = require("prefabs.figure").clips
local effects = require "prefabs.effects"
local enemies = require "prefabs.enemies"
local foes = require "prefabs.kit.foes"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"
local soldier = require "prefabs.enemies.soldier"

local journeys = {}

-- For each mover, the fields that hold the traveller (`own`), that it shows on arrival (`shows`), and that a mission
-- has no use for (`spare`). `vanishes` if the traveller is gone at the end.
local kinds = {
  GoHelicfon = { vanishes = true }, GoHelicfon2 = { vanishes = true }, GoHelicfon3 = { patrols = true },
  GoHelicfon4 = { own = "anim" }, GoHelicfon5 = { shows = "Boom" },
  GoSOMOLET = {}, GoSOMOLET2 = { own = "Samolet", vanishes = true },
  GoTANK = { own = "anim Tank", vanishes = true }, GoRaketnica = { own = "anim", shows = "RAKETA" },
  GoFurg004 = { own = "anim", vanishes = true }, GoFurg04 = { vanishes = true },
  GoFurg7 = { own = "Furg", vanishes = true }, GoFurg8 = {},
  GoFurg9 = { own = "k1", shows = "bomb Furg2", spare = "k2 k3 k4 Furg", vanishes = true },
  Goenemy = { vanishes = true }, Goenemy0 = { own = "anim", vanishes = true },
  Goenemy2 = { own = "anim" }, Goenemy3 = { own = "anim" }, Goenemy4 = { own = "anim", shows = "rot2", spare = "rot1" },
  Goenemy5 = { own = "anim" }, Goenemy6 = { own = "anim" }, Goenemy7 = { own = "anim" },
}

-- The enemies whose death stops a mover of one particular kind.
local stopped_by = {
  scout_helicopter = "GoHelicfon2", pursuit_helicopter = "GoHelicfon2", bomber_plane = "GoHelicfon2",
  gunship = "GoHelicfon3", escort_car = "GoHelicfon", pursuit_car = "GoHelicfon", convoy_tank = "GoTANK",
  pursuit_tank = "GoTANK", rocket_truck = "GoRaketnica",
}

--- Builds the traveller with its mover. Returns its objects and the traveller.
local function travel(level, o, name, waiting)
  local item = level:expect(piece.is(o[1]) and o[1], "it needs an enemy to move")
  local kind, up = level:expect(kinds[name], "there is no mover '%s'", name), aircraft[item.helper] and 12 or 0
  local function point(at) return level:spot({ at = level:expect(at, "it needs `from` and `to`"), up = o.up }, up) end
  local from, to = point(o.from), point(o.to)
  local mover, points = parts.mover(name, o.speed or 12, from, to, kind.patrols and point(o.back or o.from) or nil)
  if kind.patrols and not o.back then points[3].position = { (from[1] + to[1]) / 2, to[2] } end
  mover.enabled = not waiting

  local fields = { at = from, from = "standing", carried = true, speed = 0, components = { mover } }
  local objects = level:put(item,
    parts.merge(fields, name == "GoRaketnica" and { asleep = true, shielded = o.shielded }))
  local foe = level.foes[item]
  -- What vanishes at the end of its path has no place where it can be fought, and so cannot be a key.
  foe.post = kind.vanishes and { math.huge, 0 } or to
  local arrival = level:later(o.arrival or {})
  parts.fill(mover, kind.own, ref(foe.object))
  parts.fill(mover, kind.shows, ref(arrival))
  parts.fill(mover, kind.spare, ref(level.spare))
  if name == "GoRaketnica" then mover.Gaubica = ref(foe.object, "Battery") end
  -- Only a few deaths stop a mover by themselves.
  if parts.find(foe.object, "HealthDisplay") then
    parts.add(foe.object, "components",
      { "WhenEmpty", slider = ref(foe.object, "Bar"), calls = { { switchOff = name } } })
  end
  return { objects, points, arrival }, foe.object
end

local function x_of(at) return type(at) == "table" and at[1] or at end

--- Where the hero is when a journey from `from` can begin out of his sight.
local function unseen(level, o)
  local from = x_of(level:expect(o.from, "it needs `from` and `to`"))
  return from > x_of(o.to) and from - level.sight.ahead - 8 or from + level.sight.behind + 8
end

journeys.journey = piece.helper("journey", "from to back up speed kind when arrival", function(level, o)
  local name = o.kind or stopped_by[o[1] and o[1].helper] or "GoHelicfon2"
  local shielded = math.abs(x_of(o.from) - x_of(o.to)) / (o.speed or 12) + 1.1
  return level:cued(o, unseen(level, o), function()
    return (travel(level, parts.merge(o, { shielded = shielded }), name))
  end)
end)

--- The same for one that stands in view until the hero reaches `when`.
journeys.take_off = piece.helper("take_off", "from to up speed kind when", function(level, o)
  local name = o.kind or "GoHelicfon2"
  local objects, craft = travel(level, o, name, true)
  local wash = effects.dust { size = 4, at = { 0, -2 }, active = false }
  local engines = { name = "Engines", children = { wash }, components = {
    { "Animator", enabled = false,
      clip = { length = 0.1, tracks = { Dust = { shown = { { 0, false }, { 0.02, true } } } } } },
  } }
  parts.add(craft, "children", engines)
  local script = name == "GoHelicfon" and { "helicopterON", Scriptson = ref(craft) }
    or { "Vzlet", samolet = ref(craft), fire = ref(engines) }
  local trigger = level:area(o.when or x_of(o.from) - 26, script)
  if parts.find(craft, "HealthDisplay") then
    parts.add(craft, "components", { "WhenEmpty", slider = ref(craft, "Bar"), calls = { { hide = ref(trigger) } } })
  end
  return { objects, trigger }
end)

--- A van, or the enemy that is listed, that runs out of control and blows up at `to`.
journeys.crash = piece.helper("crash", "from to up speed when arrival", function(level, o)
  local item = o[1] or foes.van()
  local at = level:spot({ at = o.to, up = o.up }, 0)
  local wreck = { name = "Crash", position = at, components = { { "Shake3" } }, children = {
    effects.big_blast { at = { 0, 2 } }, effects.debris { size = 1.6 }, effects.fire { at = { 1.5, 0 }, size = 1.2 },
    effects.fire { at = { -1.5, 0 } }, parts.drawn("Scrap", "cover/burst_barrel", { scale = 1.8 }),
    blast_area("Damage6", 9),
  } }
  return level:cued(o, unseen(level, o), function()
    local flies = aircraft[item.helper]
    local function remains()
      if flies then parts.add(wreck, "components", parts.when_shown { { hide = ref(level.foes[item].object) } }) end
      return { wreck, level:put(o.arrival or {}) }
    end
    local path = parts.merge(o, { item, to = { at[1], at[2] + (flies and 1.5 or 0) }, arrival = remains,
      speed = o.speed or 20 })
    return (travel(level, path, flies and "GoHelicfon5" or "GoFurg9"))
  end)
end)

--- An officer runs from `from` to a helicopter that waits at `at`, and gets away in it.
journeys.getaway = piece.helper("getaway", "at from when", function(level, o)
  local pad, start = level:spot(o), level:spot { at = o.from or o.at - 12 }
  local rest = { pad[1], pad[2] + 2.2 }
  local flight, flight_points = parts.mover("Goenemy", 14, rest, { pad[1] + 60, pad[2] + 34 })
  flight.enabled = false
  local helicopter = enemies.transport_helicopter { at = rest, components = { flight } }
  helicopter.scale, parts.find(helicopter, "Animator").enabled = { -1, 1 }, false
  local run, run_points = parts.mover("Goenemyhelicopter", 8, start, pad)
  local figure = soldier.figure { look = { head = "moustached", headgear = "cap", torso = "jacket" } }
  figure.scale = { 1, 1 }
  local officer = { name = "Officer", position = start, components = { run, { "Animator", clip = clips.run } },
    children = { figure } }
  run.lop, run.helicopter = ref(figure), ref(helicopter)
  parts.add(officer, "components",
    parts.when_shown({ { hide = ref(figure) } }, math.abs(pad[1] - start[1]) / run.speed))
  level:keep_bare(pad[1], 16)
  return { helicopter, flight_points, run_points, level:cued(o, start[1] - 34, function() return officer end) }
end)

--- A jet that cruises in and holds its fire for five seconds.
journeys.air_raid = piece.helper("air_raid", "when up", function(level, o)
  return level:cued(o, o.when or level.start, function()
    local x = level.scene.arena and level.scene.arena.right or level.scene.hero + 30
    local y = level:floor(math.min(x, level.land.length)) + (o.up or 14)
    local mover, points = parts.mover("GoHelicfon2", 14, { x + 75, y }, { x - 130, y })
    local jet = enemies.jet { at = { x + 75, y }, asleep = true, carried = true, components = { mover } }
    parts.add(jet, "components", { "Startcontroll", Samolet = ref(jet) })
    return { jet, points }
  end)
end)

return journeys
