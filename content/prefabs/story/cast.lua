-- Who is in the story. `cast.vera { at = 4 }` is Vera on a set; `cast.vera.look` and `.name` are for her lines.
local arsenal = require "prefabs.heroes.arsenal"
local effects = require "prefabs.effects"
local figure = require "prefabs.figure"
local gestures = require "prefabs.story.gestures"
local merge = require("prefabs.enemies.parts").merge
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"
local reel = require "prefabs.story.reel"
local roster = require "prefabs.heroes.roster"
local words = require "text.story"

local at = figure.at
local cast = { shovel = { picture = "story/props/shovel" } }

local function drawn(name, picture, position, depth, fields)
  return merge({ name = name, position = position, components = { { "Sprite", picture = picture, order = depth } } },
    fields)
end

local function gunfire(gun)
  return { name = "Gunfire", active = false,
    components = {
      { "SoundSource", sound = gun.sound, playWhenShown = true, every = 0.12, volume = 0.5 },
      { "Particles", picture = "weapons/shots/tracer", rate = 8, loop = true, life = 0.28, speed = 55, direction = 0,
        spread = 4, alignToMotion = true, attached = true, order = figure.depth.flash },
    },
    children = { { name = "Flash", components = {
      { "Sprite", picture = "weapons/shots/flash", order = figure.depth.flash }, parts.flicker,
    } } },
  }
end

local function with_tea(look)
  local pictures = figure.pictures(look)
  return { name = "Arms", children = {
    figure.arm(pictures, "Far", { 36, -14 }, nil, { drawn("Cup", "story/props/teacup", nil, figure.depth.weapon) }),
    figure.arm(pictures, "Near", figure.holds.none.Near),
  } }
end

local function mouth(character)
  return drawn("Mouth", "story/props/mouth", at(11, character.takes_tea and 2.2 or 4.2), figure.depth.head + 1,
    { active = false })
end

--- The figure of a character, with a mouth that can open. `o` is as for figure.build, with `worn` objects on the head.
local function body(character, o)
  local built = figure.build(character.look, merge(o, {
    arms = character.takes_tea and not o.holds and with_tea(character.look),
    at_muzzle = o.holds and o.holds.sound and { gunfire(o.holds) } or nil,
  }))
  table.insert(parts.find(built, "Head").children, { mouth(character), o.worn or false })
  return built
end

--- Just the head, on its neck.
function cast.head(character, scale)
  local pictures, layers = figure.pictures(character.look), {}
  for _, part in ipairs { "head", "face", "headgear" } do
    if pictures[part] then table.insert(layers, drawn(part, pictures[part])) end
  end
  return { name = "Neck", scale = scale, children = { { name = "Head", children = { layers, mouth(character) } } } }
end

local function always(name)
  return { start = "on", states = { on = { clip = gestures[name] } } }
end

local function while_set(parameter, name)
  return { start = "off", states = { off = {}, on = { clip = gestures[name] } }, transitions = {
    { from = "off", to = "on", when = { parameter }, blend = 0.15 },
    { from = "on", to = "off", when = { "not " .. parameter }, blend = 0.15 },
  } }
end

--- The animator for the `pose`, `beats` and `on` of an actor's options. `usual` gestures lie under them all.
function cast.animator(o, usual)
  usual = usual or {}
  for _, name in ipairs(o.pose or {}) do table.insert(usual, name) end
  local layers, parameters = {}, {}
  if o.beats then
    layers[1] = { start = "reel", states = { reel = { clip = reel(o.beats, usual) } } }
  else
    for i, name in ipairs(usual) do layers[i] = always(name) end
  end
  for parameter, names in pairs(o.on or {}) do
    parameters[parameter] = "bool"
    for _, name in ipairs(names) do table.insert(layers, while_set(parameter, name)) end
  end
  return { "Animator", controller = { parameters = parameters, layers = layers } }
end

--- A character on a set. Options:
---   at         an x on the ground, or a position
---   left       it faces left
---   holds      in place of its own gun; `false` for free hands
---   pose       gestures that it keeps up
---   beats      what it does and when (see reel.lua)
---   on         gestures by the parameter that a story or a mover sets
---   worn       objects on its head
---   name, active, scale, order, legless
local function actor(character, o)
  local holds = o.holds == nil and character.gun or o.holds or nil
  local size = (o.scale or 1) * (character.size or 1)
  local on_the_ground = type(o.at) == "number"
  local usual = { holds and "at_ease" or nil }
  if not o.legless then table.insert(usual, 1, "idle") end
  local worn = o.worn or character.takes_tea and effects.smoke { at = at(1, 60), size = 0.22 } or nil
  return {
    name = o.name or "Actor", active = o.active, position = on_the_ground and { o.at, 0 } or o.at,
    components = { #usual > 0 and cast.animator(o, usual) or false },
    children = { { name = "Facing", scale = { o.left and -size or size, size }, children = {
      on_the_ground and drawn("Shadow", "story/props/shadow", nil, order.ground + 5),
      body(character, { holds = holds, order = o.order, legless = o.legless, worn = worn }),
    } } },
  }
end

--- Makes a character of a `name`, a `look` and the `gun` that it carries.
function cast.character(fields)
  return setmetatable(fields, { __call = actor })
end

local guns = { Ash = "Scar", Vera = "Asval", Max = "Akms", Yuri = "Ak74", Sam = false, Mike = false, Scott = false }
for _, hero in ipairs(roster) do
  local key = hero.name:lower()
  if guns[hero.name] ~= nil then
    cast[key] = cast.character { name = words[key], look = hero.look, gun = arsenal[guns[hero.name]] }
  end
end

cast.marshal = cast.character { name = words.marshal, foe = true, takes_tea = true, size = 1.08, look = {
  head = "marshal", headgear = "chimney", torso = "furs", cloth = "#54405e", trousers = "#2f2d3a", skin = "#e6d2c0",
  accent = "#e23b2e", gear = "#3f404d",
} }

local uniform = {
  head = "goggled", cloth = "#737584", trousers = "#5c5e6c", gear = "#3f404d", accent = "#e23b2e", hair = "#2b2530",
}
cast.adjutant = cast.character {
  name = words.adjutant, foe = true, size = 0.94, look = merge(uniform, { headgear = "peaked_cap", torso = "jacket" }),
}
cast.sniper = cast.character {
  gun = { picture = "enemies/kit/long_rifle" }, look = merge(uniform, { headgear = "hood", torso = "poncho" }),
}

return cast
