-- The street is mined and then blocked, so the way leads over the roofs, where the snipers live.
local kit = require "prefabs.kit"
local marren = require "prefabs.marren"
local foes, ground = kit.foes, kit.ground

local function house(left, right, height, wall)
  return kit.building { at = (left + right) / 2, width = right - left, height = height, solid = true, wall = wall }
end

local lookout = kit.tower { at = 104, height = 6 }
local tenement, laundry, loft = house(136, 164, 13), house(164, 186, 10, "painted_wall"), house(191, 221, 12.5)
local school, library = house(221, 243, 16, "timbered_wall"), house(248, 274, 13, "painted_wall")
local guildhall = house(274, 324, 10, "timbered_wall")
local hoist = kit.tower { on = loft, at = 215, height = 6 }
local belfry = kit.tower { on = guildhall, at = 316, height = 9 }
local scaffold = kit.platform { on = guildhall, at = 305, width = 9, height = 4 }
local bank = kit.building { at = 452, width = 16, height = 10, wall = "stone_wall" }
local balcony = kit.platform { at = 440, width = 8, height = 4.2 }
local teller = foes.grenadier()
local sergeant = foes.heavy_gunner()

return kit.mission {
  number = 4, theme = kit.themes.old_town.noon, name = require("text.story").over_the_roofs,
  ground = { ground.flat(510) },
  landmarks = { { "bakery", 12 }, { "statue", 380 }, { "fountain", 424 } },

  -- Mines, first in peace and then under the eye of a sniper.
  kit.sign { at = 26, kind = "danger" }, kit.mine(34), kit.mine(48), kit.mine(62),
  kit.ambush { at = 52, foes.rifleman(), foes.guard() },
  kit.mine(84), kit.mine(96), lookout, foes.sniper { on = lookout }, kit.mine(112),

  -- The builders' hoist goes up the side of the tenement.
  kit.sign(122), kit.lift { at = 132, rise = 13, speed = 4.5 },
  tenement, marren.on_top { "water_tank", on = tenement, at = 146 },
  kit.barrel { on = tenement, at = 154 }, foes.kneeling_rifleman { on = tenement, at = 158 },
  laundry, marren.on_top { "washing", on = laundry, at = 172 }, kit.gun { "Asval", on = laundry, at = 170 },
  foes.rifleman { on = laundry, at = 180 }, foes.grenadier { on = laundry, at = 183 },

  -- Whoever misses a jump climbs out of the alley by its fire escape.
  kit.platform { at = 188.5, width = 4.6, height = 3.5 }, kit.platform { at = 188.5, width = 4.6, height = 7 },
  loft, marren.on_top { "dovecote", on = loft, at = 198 }, hoist, foes.sniper { on = hoist },
  kit.ambush { at = 190, foes.guard { on = loft, at = 209, from = "above" },
    foes.rifleman { on = loft, at = 212, from = "above" } },
  school, marren.on_top { "washing", on = school, at = 230 }, kit.crate { on = school, at = 228, kit.grenades() },
  foes.grenadier { on = school, at = 234, speed = 0 }, foes.kneeling_rifleman { on = school, at = 239 },
  kit.platform { at = 245.5, width = 4.6, height = 3.4 }, kit.platform { at = 245.5, width = 4.6, height = 6.8 },
  kit.platform { at = 245.5, width = 4.6, height = 10.2 },
  library, marren.on_top { "water_tank", on = library, at = 256 }, kit.gun { "Compactxm8", on = library, at = 262 },
  kit.ambush { at = 238, foes.rifleman { on = library, at = 264, from = "above" },
    foes.guard { on = library, at = 269, from = "above" } },

  -- The guildhall's long roof, under a gunner in the belfry.
  guildhall, scaffold, belfry, marren.on_top { "dovecote", on = guildhall, at = 284 },
  kit.barrel { on = guildhall, at = 298 }, foes.kneeling_rifleman { on = guildhall, at = 302 },
  kit.ambush { at = 288, foes.roof_gunner { on = belfry }, foes.sniper { on = scaffold, at = 308 },
    foes.guard { on = guildhall, at = 312, from = "above" },
    foes.rifleman { on = guildhall, at = 277, from = "above" } },

  -- Down the scaffolding, and through the last of the mines.
  kit.platform { at = 328, width = 8, height = 6.8 }, kit.platform { at = 336, width = 8, height = 3.4 },
  kit.sign { at = 348, kind = "danger" }, kit.mine(356), kit.mine(370),
  kit.ambush { at = 350, foes.rifleman(), foes.grenadier(), foes.guard() },
  kit.gun { "Compactxm8", at = 398 },

  -- The bank, held on every floor.
  bank, balcony, kit.barrel(446),
  kit.combat_zone {
    at = 414, kind = "AICANVAS00", key = sergeant,
    groups = {
      { foes.sniper { on = balcony }, foes.rifleman() }, { foes.guard { from = "left" } },
      { foes.roof_gunner { on = bank, at = 449 }, teller, kit.phase { of = teller,
        foes.roof_gunner { on = bank, at = 445.5 }, foes.roof_gunner { on = bank, at = 453 },
        foes.rifleman { from = "left" }, foes.guard(), sergeant,
      } },
    },
  },
}
