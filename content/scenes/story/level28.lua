-- By car up the hairpins of the pass, against the armour that is coming down them.
local kit = require "prefabs.kit"
local pass = require "prefabs.pass"
local foes, ground = kit.foes, kit.ground

local first_bend = foes.assault_gun { at = 262, speed = 0, health = 2000 }
local viaduct_guard = foes.missile_tank { from = "right" }
local tunnel_guard = foes.assault_gun { at = 792, speed = 0, health = 2000 }
local last_tank = foes.missile_tank { at = 1022, speed = 0, crew = { foes.tank_gunner() } }

return kit.mission {
  number = 28, theme = kit.themes.snow.road, driven = true, free_camera = true,
  name = { "Switchbacks", "Серпантин", "Curvas de herradura", "Serpentinen", "Ziguezague" },
  ground = {
    ground.flat(60), ground.climb(36, 7), ground.flat(60), ground.climb(36, 8), ground.flat(96), ground.climb(32, 8),
    ground.flat(70), ground.slope(14, 4), ground.step_down(4), ground.flat(46), ground.bridge(54), ground.flat(86),
    ground.climb(32, 8), ground.flat(50), ground.climb(32, 8), ground.flat(112), ground.climb(40, -5), ground.flat(30),
    ground.climb(40, 10), ground.flat(180),
  },
  landmarks = { { "tunnel", 4 }, { "bend_sign", 54 }, { "bend_sign", 150 }, { "chapel", 214 }, { "bend_sign", 282 },
    { "cabin", 520 }, { "bend_sign", 584 }, { "tunnel", 796 }, { "snowcat", 870 }, { "cairn", 960 },
    { "tunnel", 1084 } },

  -- The lower bends: outriders, and the first gun that they ride for.
  kit.ambush { at = 62, foes.jeep(124), foes.rifleman(110), foes.bazooka(140) }, kit.fuel_drum(134),
  kit.ambush { at = 156, foes.kneeling_gunner(202), foes.rocketeer(210) },
  kit.fuel_drum(240), kit.ambush { at = 214, first_bend, foes.grenadier(250) },
  kit.barrier { at = 254, key = first_bend },

  -- A missile tank on the next shelf, a jump, and the viaduct, whose guard comes across it to dig in at this end.
  kit.ambush { at = 300, foes.missile_tank(362) }, kit.stop_marker(348),
  kit.journey { foes.lorry(), kind = "GoFurg004", from = 500, to = 410, when = 420, speed = 16 },
  kit.ambush { at = 440, foes.missile_helicopter() }, kit.stop_marker(466),
  kit.ambush { at = 518, viaduct_guard, foes.para_rocketeer(552) }, kit.stop_marker(562),
  kit.barrier { at = 558, key = viaduct_guard },

  -- The steep part, under rockets, up to the gun in the tunnel mouth, which has the last of the road ranged.
  kit.salvo { 612, 622, 632, 642, when = 578 },
  kit.ambush { at = 604, foes.assault_gun { at = 660, health = 2000 }, foes.pursuit_helicopter() },
  kit.ambush { at = 690, foes.missile_helicopter(), foes.bazooka(736) },
  kit.salvo { 752, 760, 768, when = 736 },
  kit.ambush { at = 744, tunnel_guard, foes.rocketeer(778), foes.kneeling_gunner(774) },
  kit.barrier { at = 784, kind = "Noguns", key = tunnel_guard },

  -- A dip to breathe in, and the column at the head of the pass.
  kit.crash { foes.lorry(), from = 900, to = 876, when = 836, speed = 10 },
  kit.ambush { at = 906, foes.kneeling_gunner(962), foes.rocketeer(980) },
  kit.ambush { at = 974, last_tank, kit.after { delay = 2, foes.missile_helicopter() } },
  kit.barrier { at = 1014, key = last_tank },
}
