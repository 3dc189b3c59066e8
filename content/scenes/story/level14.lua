-- A quarry canyon wired to blow: every fuse can be outwaited or outrun, and the bombers give no time for either.
local kit = require "prefabs.kit"
local foes, ground = kit.foes, kit.ground

local ledge = kit.platform { at = 128, width = 9, height = 4 }
local powder_store = kit.building { at = 232, width = 12, height = 8, blank = true }
local foreman = foes.mortar_pickup { at = 232, from = "right" }
local trestle = kit.platform { at = 342, width = 14, height = 4 }
local headframe = kit.tower { at = 462, height = 6 }

--- Charges that go off one after another, just ahead of whoever keeps running.
local function fuse_line(first, count)
  local charges = {}
  for number = 1, count do charges[number] = kit.charge(first + (number - 1) * 11) end
  return charges
end

return kit.mission {
  number = 14, theme = kit.themes.desert.canyon,
  name = { "Short Fuse", "Короткий фитиль", "Mecha corta", "Kurze Lunte", "Pavio curto" },
  ground = {
    ground.flat(84), ground.step_down(3), ground.flat(58), ground.step_down(3), ground.flat(122),       -- to 264
    ground.pit(6), ground.flat(30), ground.step_up(3), ground.flat(56), ground.step_up(3), ground.flat(16),
    ground.bridge(27), ground.flat(116),
  },
  landmarks = {
    { "ore_cart", 24 }, { "mine_mouth", 70 }, { "ore_cart", 100 }, { "mine_mouth", 197 }, { "ore_cart", 208 },
    { "mine_mouth", 320 }, { "ore_cart", 420 }, { "mine_mouth", 448 },
  },

  -- One of each, alone: a charge, a sapper, a bomber.
  kit.sign { at = 30, kind = "danger" }, kit.charge(40), foes.sapper(64),
  kit.ambush { at = 52, foes.bomber { at = 72, from = "doorway" } },

  -- Down the benches of the quarry, where their own dynamite lies about.
  ledge, kit.dynamite_box(114),
  kit.ambush { at = 88, foes.kneeling_rifleman(112), foes.heavy_gunner(117), foes.sniper { on = ledge },
    foes.commando() },
  kit.ambush { at = 112, foes.sapper(138), foes.bomber() },
  kit.set_off { at = 146, kit.toppling { "water_tower", at = 170, to = "right" } },
  kit.charge(160), kit.gun { "Compactxm8", at = 182 },

  -- The powder store on the canyon's floor. The mine that the hero has just passed is not empty.
  powder_store, kit.dynamite_box(222), kit.platform { at = 214, width = 8, height = 4 },
  kit.ambush { at = 208, foreman, foes.roof_gunner { on = powder_store, at = 229 }, foes.heavy_gunner(226),
    foes.commando { from = "left" }, foes.bomber { at = 234, from = "door" },
    kit.after { delay = 3, foes.commando { at = 197, from = "doorway" } } },
  kit.barrier { at = 243, key = foreman },
  kit.crate { at = 248, kit.grenades() }, kit.sign { at = 260, kind = "pit" },

  -- The way up has been mined from end to end.
  kit.ambush { at = 268, foes.kneeling_gunner(296), foes.grenadier(303) },
  fuse_line(284, 2), kit.gun { "Scar", at = 308 }, trestle, kit.dynamite_box(345),
  kit.ambush { at = 314, foes.sapper(340), foes.sniper { on = trestle }, foes.bomber(352),
    kit.after { delay = 1.5, foes.commando { at = 320, from = "doorway" } } },

  -- So has the bridge, and commandos come up behind to hurry the hero on to it.
  fuse_line(378, 3),
  kit.ambush { at = 372, foes.commando { at = 358, from = "above" }, foes.kneeling_gunner(398), foes.grenadier(403) },
  kit.gun { "Compactxm8", at = 412 },

  -- The pithead.
  headframe, kit.dynamite_box(452),
  kit.combat_zone {
    at = 424, kind = "AICANVAS7", key = foes.gun_truck { at = 457, from = "right" },
    groups = {
      { foes.bomber { at = 448, from = "doorway" }, foes.sniper { on = headframe } },
      { kit.charge(438) },
      { foes.bomber { from = "left" }, foes.grenadier() },
      { foes.heavy_gunner { at = 427, from = "above" },
        kit.after { delay = 2, foes.bomber { at = 448, from = "doorway" } } },
    },
  },
}
