-- The cut-out figure that heroes, soldiers and story characters share. It faces right, stands on its position and is
-- 5 units tall.
--
--   Figure / Hips / FarThigh / FarShin / FarFoot, NearThigh / NearShin / NearFoot
--                 / Torso / Pack, Neck / Head / Face, Headgear
--                         / Shoulders / Arms / FarArm / FarForearm, NearArm / NearForearm, Weapon / Muzzle
local order = require "prefabs.order"
local skeleton = require "prefabs.figure.skeleton"
local wardrobe = require "prefabs.figure.wardrobe"

local at = skeleton.at
local figure = { clips = require "prefabs.figure.clips", at = at, pictures = wardrobe.pictures }

--- The order of the parts within a figure.
figure.depth = { pack = 0, far_weapon = 1, Far = 2, leg = 3, torso = 4, head = 5, weapon = 6, Near = 7, flash = 8 }
local depth = figure.depth
local in_shadow = "#b9b4c4"

--- Where the hands are, from the near shoulder, for each way of holding a weapon, and which of them has the grip.
figure.holds = {
  rifle = { Near = { 18, -15 }, Far = { 44, -11 }, grip = "Near" },
  twin = { Near = { 25, -18 }, Far = { 44, -11 }, grip = "Near" },
  pistol = { Near = { 17, -17 }, Far = { 45, -7 }, grip = "Far" },
  knife = { Near = { 17, -17 }, Far = { 33, -13 }, grip = "Far" },
  shoulder = { Near = { 20, -8 }, Far = { 40, -5 }, grip = "Near" },
  none = { Near = { 4, -34 }, Far = { 16, -33 } },
}

local function sprite(picture, sprite_order, side)
  return { "Sprite", picture = picture, order = sprite_order, colour = side == "Far" and in_shadow or nil }
end

local function leg(pictures, side)
  local thigh, shin, foot = skeleton.leg(skeleton.stance[side], 0, 0, 0)
  local function bone(name, picture, length_above, rotation, child)
    return {
      name = side .. name, position = at(0, -length_above), rotation = rotation, children = { child },
      components = { sprite(picture, side == "Far" and depth.Far or depth.leg, side) },
    }
  end
  return bone("Thigh", pictures.thigh, 0, thigh,
    bone("Shin", pictures.shin, skeleton.thigh, shin, bone("Foot", pictures.boot, skeleton.shin, foot)))
end

--- The "Near" or "Far" arm with its fist at `hand`; its bones are `<name>Arm` and `<name>Forearm`.
--- `held` objects go in the fist, level as placed.
function figure.arm(pictures, side, hand, name, held)
  name = name or side
  local root = side == "Far" and skeleton.far_shoulder or { 0, 0 }
  local upper, lower = skeleton.reach(hand[1] - root[1], hand[2] - root[2], skeleton.arm, skeleton.arm, -1)
  local fist = held and { name = "Fist", position = at(0, -skeleton.arm), rotation = -upper - lower, children = held }
  return {
    name = name .. "Arm", position = at(root[1], root[2]), rotation = upper,
    components = { sprite(pictures.arm, depth[side], side) },
    children = { {
      name = name .. "Forearm", position = at(0, -skeleton.arm), rotation = lower,
      components = { sprite(pictures.forearm, depth[side], side) }, children = { fist },
    } },
  }
end

local function armed(pictures, weapon, at_muzzle)
  local style = weapon and (weapon.hold or "rifle") or "none"
  local hold = figure.holds[style]
  local function drawn(name, side, position, children)
    return {
      name = name, position = position, children = children,
      components = { sprite(weapon.picture, side == "Far" and depth.far_weapon or depth.weapon) },
    }
  end
  local function in_hand(name, side, children) return drawn(name, side, at(hold[side][1], hold[side][2]), children) end
  local muzzle = weapon and { { name = "Muzzle", position = at(weapon.muzzle or 0, 9), children = at_muzzle } }
  return { name = "Arms", children = {
    figure.arm(pictures, "Far", hold.Far, nil, style == "knife" and { drawn("Weapon", "Far", nil, muzzle) }),
    figure.arm(pictures, "Near", hold.Near),
    style == "twin" and in_hand("SecondWeapon", "Far"),
    style ~= "knife" and style ~= "none" and in_hand("Weapon", hold.grip, muzzle),
  } }
end

--- A figure with a look (see wardrobe.lua). Options:
---   holds      a row of prefabs.heroes.arsenal, or any { picture =, hold = "rifle", muzzle = pixels from the grip }
---   at_muzzle  objects to put at the muzzle
---   arms       objects to hang from the shoulders in place of the usual arms
---   legless    for a figure that sits behind something
---   clip       a clip to play, for a figure that nothing else animates
---   name, position, scale, order
function figure.build(look, options)
  options = options or {}
  local pictures = wardrobe.pictures(look)
  local function part(name, picture, sprite_order, children)
    return picture and { name = name, components = { sprite(picture, sprite_order) }, children = children } or false
  end
  local head = part("Head", pictures.head, depth.head, {
    part("Face", pictures.face, depth.head), part("Headgear", pictures.headgear, depth.head),
  })
  local torso = part("Torso", pictures.torso, depth.torso, {
    part("Pack", pictures.pack, depth.pack),
    { name = "Neck", position = at(skeleton.neck[1], skeleton.neck[2]), children = { head } },
    {
      name = "Shoulders", position = at(skeleton.shoulder[1], skeleton.shoulder[2]),
      children = { options.arms or armed(pictures, options.holds, options.at_muzzle) },
    },
  })
  local legs = not options.legless and { leg(pictures, "Far"), leg(pictures, "Near") }
  return {
    name = options.name or "Figure", position = options.position, scale = options.scale,
    components = {
      { "Group", order = options.order or order.hero },
      options.clip and { "Animator", clip = options.clip } or false,
    },
    children = { { name = "Hips", position = at(0, skeleton.hips), children = { legs, torso } } },
  }
end

--- A copy of `clip` with the `tracks` added or replaced (`false` drops one), and with `events` if given.
function figure.vary(clip, tracks, events)
  local varied = { length = clip.length, loop = clip.loop, events = events or clip.events, tracks = {} }
  for bone, track in pairs(clip.tracks) do varied.tracks[bone] = track end
  for bone, track in pairs(tracks) do varied.tracks[bone] = track or nil end
  return varied
end

return figure
