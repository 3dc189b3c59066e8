-- Joins a figure's beats into one long clip. A beat is `{ time, "gesture", ... }` and lasts until the next; with
-- `to = dx` the figure gets that far from its place by then, and with `turn = true` it faces the other way meanwhile.
local gestures = require "prefabs.story.gestures"

local longest_story, blend = 42, 0.15

local function rest(property)
  if property == "shown" then return false end
  return 0
end

--- The last of `names` that animates the bone's property, and its keys for it.
local function animating(names, bone, property)
  for i = #names, 1, -1 do
    local clip = gestures[names[i]]
    local keys = clip.tracks[bone] and clip.tracks[bone][property]
    if keys then return clip, keys end
  end
end

--- Adds the keys of one beat. They begin a moment into it, which blends it with the beat before.
local function extend(track, from, to, clip, keys)
  local value = keys[1][2]
  table.insert(track, { type(value) == "boolean" and from + 0.001 or from + blend, value })
  for start = from, clip and clip.loop and to or from, clip and clip.length or 1 do
    for _, key in ipairs(keys) do
      local time = start + key[1]
      if time > track[#track][1] + 0.001 and time < to then
        value = key[2]
        table.insert(track, { time, value, key[3] })
      end
    end
  end
  table.insert(track, { to, value })
end

--- `usual` names the gestures that lie under every beat.
return function(beats, usual)
  local tracks, played = {}, {}
  for i, beat in ipairs(beats) do
    played[i] = { table.unpack(usual) }
    table.move(beat, 2, #beat, #usual + 1, played[i])
    for _, name in ipairs(played[i]) do
      for bone, track in pairs(assert(gestures[name], "no such gesture: " .. name).tracks) do
        tracks[bone] = tracks[bone] or { optional = true }
        for property, keys in pairs(track) do
          if type(keys) == "table" then tracks[bone][property] = {} end
        end
      end
    end
  end

  local x, facing = { { 0, 0 } }, {}
  for i, beat in ipairs(beats) do
    local from, to = beat[1], beats[i + 1] and beats[i + 1][1] or longest_story
    for bone, properties in pairs(tracks) do
      for property, track in pairs(properties) do
        local clip, keys = animating(played[i], bone, property)
        if type(track) == "table" then extend(track, from, to, clip, keys or { { 0, rest(property) } }) end
      end
    end
    table.insert(x, { to, beat.to or x[#x][2], "linear" })
    table.insert(facing, { from, beat.turn and -1 or 1, "step" })
  end
  tracks.Facing = { x = x, scaleX = facing }
  return { length = longest_story, tracks = tracks }
end
