-- The hero's weapons as they look and sound, in the order of the choice screens.
--
--   key      its switch input; `Select<key>` takes it, and `Switch<key>` is the handler that draws it
--   tag      of its pick-up
--   hold     a way of holding it, of prefabs.figure
--   muzzle   pixels from the grip to the end of the barrel
--   back     pixels from the grip to its other end
local arsenal = {}

local function gun(row)
  row.hold = row.hold or "rifle"
  row.picture = row.picture or "weapons/guns/" .. row.art
  row.sound = "guns/" .. row.art
  arsenal[row.key] = row
  return row
end

local gold = { ["#c9d1db"] = "#ffc93c", ["#8d97a5"] = "#d18f1f", ["#f4f8fc"] = "#fff6c2", ["#2e3138"] = "#f4f2ea" }

arsenal.first_slot = {
  gun { key = "P2000", name = "P2000", art = "p2000", tag = "P2000", hold = "twin", back = -7, muzzle = 22 },
  gun { key = "DesertEagle", name = "Desert Eagle", art = "desert_eagle", tag = "DesertEagle", hold = "pistol",
    back = -9, muzzle = 32 },
  gun { key = "GOLDDesertEagle", name = "Gold Eagle", art = "desert_eagle", hold = "pistol", back = -9, muzzle = 32,
    picture = { "weapons/guns/desert_eagle", recolour = gold } },
  gun { key = "Remington", name = "Remington", art = "remington", tag = "Shotgun", back = -26, muzzle = 66 },
  gun { key = "Benelly", name = "Benelli", art = "benelli", tag = "Shotgun2", back = -26, muzzle = 63 },
  gun { key = "Scorpion", name = "Scorpion", art = "scorpion", tag = "Uzitwo", hold = "twin", back = -10, muzzle = 31 },
  gun { key = "FiveSeven", name = "Five-seven", art = "five_seven", tag = "FiveSeven", hold = "pistol",
    back = -7, muzzle = 26 },
}

arsenal.second_slot = {
  gun { key = "Compactxm8", name = "Compact XM8", art = "xm8", tag = "M15", back = -22, muzzle = 53 },
  gun { key = "Mp5", name = "MP5", art = "mp5", tag = "MP5", back = -23, muzzle = 48 },
  gun { key = "Asval", name = "AS Val", art = "as_val", tag = "Sniper", back = -25, muzzle = 70 },
  gun { key = "Akms", name = "AKMS", art = "akms", tag = "2AK47", back = -25, muzzle = 62 },
  gun { key = "Scar", name = "SCAR", art = "scar", tag = "Scar", back = -26, muzzle = 65 },
  gun { key = "M4a1", name = "M4A1", art = "m4a1", tag = "M16", back = -25, muzzle = 65 },
  gun { key = "Ak74", name = "AK-74", art = "ak74", tag = "AK47", back = -26, muzzle = 67 },
  gun { key = "Minigun", name = "Minigun", art = "minigun", tag = "Minigun", back = -13, muzzle = 73 },
  gun { key = "Uzi", name = "Uzi", art = "uzi", tag = "UZI", back = -24, muzzle = 36 },
}

gun { key = "Knite", name = "Knife", art = "knife", hold = "knife", back = -8, muzzle = 34 }

return arsenal
