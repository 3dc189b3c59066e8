-- What a story's figures can do: the figure's own clips, and gestures for the arms and head to lay over them.
local figure = require "prefabs.figure"

local gestures = {}
for name, clip in pairs(figure.clips) do gestures[name] = clip end

--- A looping clip in which each bone swings between two angles, or holds one.
local function swinging(period, bones, further_tracks)
  local tracks = further_tracks or {}
  for bone, angles in pairs(bones) do
    local from, to = angles[1], angles[2] or angles[1]
    tracks[bone] = { rotation = { { 0, from }, { period / 2, to }, { period, from } }, optional = true }
  end
  return { length = period, loop = true, tracks = tracks }
end

local function firing(angle)
  return swinging(0.1, { Arms = { angle, angle + 3 }, Head = { angle / 3 } }, {
    Gunfire = { shown = { { 0, true } } },
  })
end

gestures.talk = swinging(0.6, { Head = { -2, 4 } }, {
  Mouth = { shown = { { 0, true }, { 0.12, false }, { 0.2, true }, { 0.38, false }, { 0.46, true }, { 0.54, false } } },
})
gestures.look_up = swinging(2, { Head = { 20, 24 } })

-- With a gun or a tool.
gestures.at_ease = swinging(1.8, { Arms = { -24, -27 } })
gestures.aim = swinging(1.8, { Arms = { 0, 1 } })
gestures.aim_high = swinging(1.8, { Arms = { 17, 18 }, Head = { 8 } })
gestures.fire_high = firing(17)
gestures.fire_in_the_air = firing(58)
gestures.brandish = swinging(0.7, { Arms = { 40, 66 }, Head = { 8, 16 } })
gestures.dig = swinging(1.3, { Arms = { -42, 6 }, Torso = { -20, -4 }, Head = { -8, 4 } })

-- With free hands.
gestures.point = swinging(1.2, { FarArm = { 74, 80 }, FarForearm = { -14 } })
gestures.wave = swinging(0.5, { FarArm = { 105, 120 }, FarForearm = { -5, 35 } })
gestures.salute = swinging(2, { NearArm = { 105 }, NearForearm = { 85, 88 } })
gestures.rant = swinging(0.45, { FarArm = { 85, 110 }, FarForearm = { 25, -5 }, NearArm = { 55, 20 } })
gestures.shiver = swinging(0.12, { Torso = { -5, -3.5 }, NearArm = { 20 }, NearForearm = { 90, 95 } })
gestures.sip = swinging(2.6, { FarArm = { 0, 22 }, FarForearm = { 0, 26 }, Head = { 0, 8 } })

return gestures
