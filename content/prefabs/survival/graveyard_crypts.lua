-- The graveyard's last two arenas. Each has a `layout` for kit.survival, and its own ways in (see ways.lua).
local kit = require "prefabs.kit"
local ways = require "prefabs.survival.ways"

local ground = kit.ground
local crypts = { west = ways.west, east = ways.east, rise = ways.rise }

local haunt = ways.haunt

-- A street of family vaults. Their doors let the dead out, and a slab between each two is over their teeth.
crypts.street = {
  west_vault = haunt(12), middle_vault = haunt(34), east_vault = haunt(56),
  layout = {
    ground = { ground.flat(68) }, start = 26,
    landmarks = { { "vault", 12 }, { "vault", 34, mirrored = true }, { "vault", 56 }, { "mausoleum", -5 },
      { "mausoleum", 73 }, { "lantern_post", 3 }, { "lantern_post", 65, mirrored = true }, { "mourner", { 34, 8 } } },
    kit.platform { at = 23, width = 7 }, kit.platform { at = 45, width = 7 },
  },
}

-- The king's hall: a long floor, the throne on a low rise, and two hanging slabs to get over his shots on.
crypts.hall = {
  west_vault = haunt(7), east_vault = haunt(63),
  layout = {
    ground = { ground.flat(22), ground.slope(6, 1), ground.flat(14), ground.slope(6, -1), ground.flat(22) },
    start = 24,
    landmarks = { { "throne", 35 }, { "vault", 7 }, { "vault", 63, mirrored = true }, { "pier", 14.5 },
      { "pier", { 25, 0.2 } }, { "pier", { 45, 0.2 } }, { "pier", 55.5 }, { "candles", 19.5 }, { "candles", 50.5 },
      { "ossuary", -7 }, { "ossuary", 77 } },
    kit.platform { at = 19.5, width = 7, hanging = true }, kit.platform { at = 50.5, width = 7, hanging = true },
  },
}

return crypts
