-- One use of every helper of the mission kit, and of every kind that it can place. Each row is a mission's pieces.
local kit = require "prefabs.kit"
local foes, ground = kit.foes, kit.ground

local name = { "Sample", "Sample", "Sample", "Sample", "Sample" }
local samples = {}

local function story(page)
  page.number, page.name, page.theme = 4, name, page.theme or kit.themes.old_town
  page.ground = page.ground or { ground.flat(170) }
  table.insert(samples, function() return kit.mission(page) end)
end

local function squad(count, foe)
  local pieces = {}
  for number = 1, count do pieces[number] = foe or foes.rifleman() end
  return table.unpack(pieces)
end

local function each(names, make)
  for kind in names:gmatch "%S+" do make(kind) end
end

local function in_turn(names, step, make)
  local pieces = {}
  each(names, function(kind) table.insert(pieces, make(kind, 60 + #pieces * step)) end)
  return pieces
end

-- Ambushes, entrances and doors.
for count = 1, 10 do story { kit.ambush { at = 20, squad(count) } } end
story {
  kit.ambush { at = 20, kind = "AION4", foes.guard { at = 44, from = "door" }, foes.zombie { at = 38, from = "below" },
    foes.commando { at = 48, from = "above" }, foes.hook_fighter { from = "left" }, foes.rifleman(34) },
  kit.ambush { at = 70, foes.jeep(), foes.tank { crew = { foes.tank_gunner() } }, foes.helicopter(),
    kit.after { delay = 2, foes.pursuit_helicopter() } },
  kit.stop_marker(96),
}
for count = 1, 4 do story { kit.paratroopers { at = 20, squad(count, foes.para_rifleman(50)) } } end
story {
  ground = { ground.flat(300) },
  in_turn("sentry_robot commando hook_fighter strider_robot rifleman juggernaut missile_robot bomber flamer", 24,
    function(foe, x) return kit.door { at = x, foes[foe]() } end),
}
local pillbox = foes.pillbox(50)
story {
  pillbox, kit.withdraw { pillbox }, kit.set_off { at = 20, kit.toppling { "plane_tree", at = 36 } },
  kit.set_off { at = 60, kit.toppling { "statue", at = 70 }, kit.gate(80) },
  kit.set_off { at = 90, kit.toppling { "statue", at = 100 }, kit.gate(110), kit.gate(120) },
}

-- Zones and barriers.
each([[AICANVAS AICANVAS0 AICANVAS00 AICANVAS2 AICANVAS3 AICANVAS4 AICANVAS5 AICANVAS6 AICANVAS7 AICANVAS8 AICANVAS9
  AICANVAS10 AICANVAS11 AICANVASFurg AICANVASFurg2 AICANVASFurg3]], function(kind)
  story { kit.combat_zone { at = 30, kind = kind, key = foes.rifleman(), lasting = { foes.pillbox(70) } } }
end)
local function posts(kind, list)
  story { kit.combat_zone { at = 30, kind = kind, posts = list, key = list[#list] } }
end
posts("AICANVAS8", { foes.juggernaut(56), foes.juggernaut(68) })
posts("AICANVAS9", { foes.grenadier(56), foes.grenadier(63), foes.commando(70) })
posts("AICANVAS10", { foes.juggernaut(56), foes.kneeling_grenadier(63), foes.hook_fighter(70) })
story { kit.combat_zone { at = 30, kind = "AICANVASFurg3", key = foes.jeep(), groups = {
  { kit.van { at = 60, squad(2) } }, { kit.airdrop { at = 50, squad(2) } }, { kit.salvo { 40, 50 } }, { foes.guard() },
} } }
local boss = foes.jeep(60)
story { boss, kit.phase { of = boss, left = 0.5, kit.announce { heading = "Look out", caption = "More" } } }
story {
  kit.barrier { at = 50, key = foes.guard(58) }, kit.barrier { at = 90, kind = "Noguns", key = foes.guard(98) },
  kit.gate(115), kit.gate { at = 135, plate = 128 },
}

-- Vans and journeys.
each("GoFurg6 GoFurg10 GoFurg5 GoFurg02 GoFurg2 GoFurg4 GoFurg1", function(kind)
  story { kit.van { at = 50, kind = kind, squad(3) } }
end)
story { kit.van { at = 50, kind = "GoFurg3" }, kit.van { at = 70, when = 60, from = "left", squad(4) } }
story { kit.airdrop { at = 50, squad(6) } }
each("scout_helicopter bomber_plane gunship escort_car convoy_tank rocket_truck drone", function(foe)
  story { kit.journey { foes[foe](), from = 90, to = 40 } }
end)
each("GoHelicfon4 GoHelicfon5 GoSOMOLET GoSOMOLET2 GoFurg004 GoFurg04 GoFurg7 GoFurg8", function(kind)
  story { kit.journey { kind:find "Furg" and foes.lorry() or foes.jet(), kind = kind, from = 90, to = 40 } }
end)
each("Goenemy Goenemy0 Goenemy2 Goenemy3 Goenemy4 Goenemy5 Goenemy6 Goenemy7", function(kind)
  story { kit.journey { foes.scout(), kind = kind, from = 90, to = 60, speed = 6 } }
end)
story {
  kit.take_off { foes.scout_helicopter(), from = { 50, 2 }, to = { -20, 30 } },
  kit.take_off { foes.transport_helicopter(), kind = "GoHelicfon", from = { 100, 2 }, to = { 20, 34 } },
}
story { kit.crash { from = 90, to = 50 }, kit.crash { foes.jet(), from = { 160, 24 }, to = 110 } }
story { kit.getaway { at = 70 }, kit.air_raid { when = 30 } }

-- Lifts.
each("ONPLATROM ONPLATROM0 ONPLATROM2 ONPLATROM3", function(kind)
  story { ground = { ground.flat(40), ground.step_up(10), ground.flat(60) },
    kit.lift { at = 36, rise = 10, once = kind } }
end)
local channel = { ground.flat(40), ground.pit(24, true), ground.flat(60) }
story { ground = channel, kit.lift { at = 44, to = 60 }, kit.waterfall(52) }
story { ground = channel, kit.lift { at = 44, to = 60, weighted = true } }

-- Structures, props, hazards, strikes and decor.
local roof = kit.building { at = 40, height = 4 }
story {
  roof, foes.sniper { on = roof }, kit.tower(60), kit.bunker(76), kit.wall { at = 90, height = 3 },
  kit.crates { at = 104, stack = { 1, 2 } },
  kit.cover(116), kit.platform(128), kit.gun { "Scar", at = 20 }, kit.grenades(25), kit.sign(30),
  kit.notice { at = 140, text = name }, kit.fan { at = 40, up = 2 }, kit.blaze(50), kit.mist(),
}
story {
  kit.barrel(40), kit.barrel(44), kit.fuel_drum(60), kit.dynamite_box(80), kit.loose_crate(95), kit.crate(105),
  kit.crate { at = 120, kit.grenades() }, kit.gun_crate { "Ak74", at = 130 }, foes.guard(42),
}
story { kit.fire(30), kit.fire { at = 50, every = 4 }, kit.fire { at = 80, lit_at = 66 },
  kit.fire { at = 110, out_at = 98 } }
story { kit.gas(40), kit.gas { at = 70, valve = 64 }, kit.live_wire { at = 100, box = 94 }, kit.napalm(125) }
story { kit.spikes(30), kit.saw(50), kit.saw { at = 70, to = 80 }, kit.mine(100), kit.charge(125) }
story { kit.salvo { 50, 56, 62 }, kit.salvo { 90, 96, 102, 108 }, kit.salvo { 130, 136, kind = "FlyRaceta07" } }
story { kit.bombing_run { 50 }, kit.bombing_run { 100, 92, 84 }, kit.demolition { at = 130, "statue", "rubble" } }

-- Finishes.
each("ControlLevel2 ControlLevel25 ControlLevel6", function(kind) story { kit.finish { at = 50, kind = kind } } end)
story {
  driven = true,
  ground = { ground.flat(90), ground.hill(50, 4), ground.flat(30), ground.bridge(30), ground.climb(20, 3),
    ground.step_down(3), ground.flat(110) },
  kit.fuel_drum(60), kit.ambush { at = 120, foes.rifleman(160), foes.pursuit_helicopter() },
  kit.barrier { at = 290, key = foes.jeep { at = 300, speed = 0 } },
}

-- Wave scripts.
for count, numbers in pairs {
  [3] = "15 18 1011", [4] = "5 17 21 22 23", [5] = "1 12 13 14 16 25 26 1012 1013 1014 1015", [6] = "2 3 6 7 11 20",
  [7] = "4 9 19", [8] = "8 10",
} do
  each(numbers, function(number)
    table.insert(samples, function()
      return kit.survival {
        location = 1, number = 2, name = name, theme = kit.themes.outpost, ground = { ground.flat(70) },
        wave = "SLevel" .. number, groups = { squad(count, { foes.rifleman() }) }, leader = foes.heavy_gunner(),
        opening = { foes.guard { from = "left" } },
      }
    end)
  end)
end

return samples
