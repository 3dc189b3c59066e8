-- Makes an arena: the object with its `GameMap`, and its spawn points, slots, jump pads and portals.
-- Every `{ x, y }` here is a point on a floor. docs/match.md says what the fighters can get over.
--
--   arena {
--     name = "Yard", left = -55, right = 55, bottom = -8, top = 42,     -- what the camera may see
--     spawns = { { -40, 0 }, { 40, 0 } },
--     weapons = { { -20, 7 }, { 0, 21, "rocket_launcher" } },           -- a name fixes the item; else it is drawn
--     power_ups = { { 20, 7 }, { 0, 0, "overshield" } },
--     pads = { { 30, 0, height = 16 } },                                -- how high it throws
--     portals = { { -50, 0, name = "West", to = { "East" }, colour = "#c05aff" }, { 50, 0, name = "East" } },
--     children = { --[[ ground and scenery ]] },
--   }
--
-- `guns` and `boosts` are lists of names that narrow what is drawn, and `deadZoneVFX` replaces the burst of a fall.
local effects = require "prefabs.effects"
local gravity = require("physics").gravity
local guns = require "prefabs.match.guns"
local order = require "prefabs.order"
local power_ups = require "prefabs.match.power_ups"

local usual_guns = { "battle_rifle", "shotgun", "sniper_rifle", "minigun", "rocket_launcher", "plasma_gun" }
local usual_boosts = { "bandage", "medkit", "plate", "overshield", "grenades", "ammo" }
local violet = "#c05aff"
local fall = effects.big_blast { template = true }

local function sprite(picture, layer)
  return { "Sprite", picture = picture, order = order.props + (layer or 0) }
end

local kick = {
  parameters = { Jumped = "trigger" },
  layers = { {
    start = "rest",
    states = {
      rest = {},
      kick = { clip = { tracks = { Top = { y = { { 0, 0 }, { 0.06, 0.45, "out" }, { 0.4, 0 } } } } } },
    },
    transitions = { { to = "kick", when = { "Jumped" } }, { from = "kick", to = "rest", atEnd = true } },
  } },
}

local function pad(place)
  return {
    name = "Jump pad", tag = "JumpPad", layer = "ArenaZone", position = { place[1], place[2] },
    components = {
      { "NetworkView", placed = true },
      { "JumpPad", force = math.sqrt(2 * gravity * place.height), launch = "arena/jump_pad", aus = ref "Jump pad" },
      { "BoxCollider", size = { 2, 0.6 }, offset = { 0, 0.3 }, trigger = true },
      { "SoundSource", positional = true }, { "Animator", controller = kick }, sprite("match/fixtures/pad", 1),
    },
    children = {
      { name = "Top", components = { sprite "match/fixtures/pad_top" } },
      { name = "Arrows", position = { 0, 1 }, components = {
        { "Particles", picture = "match/fixtures/chevron", order = order.props, rate = 2.5, loop = true, prewarm = true,
          life = 1.1, speed = 3.4, spread = 0, colours = { "#ffffff00", "#ffffff", "#ffffffa0", "#ffffff00" } },
      } },
    },
  }
end

local function portal(place)
  local paint = place.colour or violet
  local function painted(name) return { "match/fixtures/" .. name, recolour = { [violet] = paint } } end
  local function field(name, tint, turning)
    local glow = sprite(painted "field")
    glow.colour, glow.size = tint, { 3.5, 5.6 }
    local swirl = { name = "Swirl", scale = 0.95, components = {
      sprite("match/fixtures/swirl", 1), { "AutoSpin", speed = { 0, 0, -220 } },
    } }
    return { name = name, position = { 0, 3.36 }, components = { glow }, children = turning and {
      swirl, effects.glow { colour = paint, size = 2.2, opacity = 0.45, order = order.props + 3 },
    } or nil }
  end

  local exits = {}
  for i, name in ipairs(place.to or {}) do exits[i] = ref(name) end
  return {
    name = place.name, tag = "Portal", layer = "ArenaZone", position = { place[1], place[2] },
    components = {
      { "NetworkView", placed = true },
      { "Portal", exit = exits, exitPoint = { 0, 0.1 }, portalEnterVFX = "PortalEnter", portalExitVFX = "PortalExit",
        normal = ref "Open", exitOnly = ref "Way out" },
      { "BoxCollider", size = { 0.6, 4.5 }, offset = { 0, 2.5 }, trigger = true }, sprite(painted "portal", 2),
    },
    children = { field("Open", nil, true), field("Way out", "#ffffff50", false) },
  }
end

return function(arena)
  local children = { arena.children or false }
  local function add(object)
    children[#children + 1] = object
    return ref(object)
  end

  --- The map's list of items, and its slots. A fixed item joins the list.
  local function stock(catalogue, names, places)
    local items, listed, slots = {}, {}, {}
    local function item(name)
      if not listed[name] then items[#items + 1] = assert(catalogue[name], "there is no item " .. name) end
      listed[name] = true
      return catalogue[name]
    end
    for _, name in ipairs(names) do item(name) end
    for i, place in ipairs(places or {}) do
      local point = add {
        name = "Slot", position = { place[1], place[2] }, components = { sprite "match/fixtures/slot" },
      }
      slots[i] = { point = point, onlySpawnThisHere = place[3] and item(place[3]) }
    end
    return items, slots
  end

  local map = {
    "GameMap", playerSpawnPoints = {}, deadZoneVFX = arena.deadZoneVFX or fall,
    bounds = { (arena.right - arena.left) / 2, (arena.top - arena.bottom) / 2 },
    boundOffset = { (arena.right + arena.left) / 2, (arena.top + arena.bottom) / 2 },
  }
  for i, place in ipairs(arena.spawns) do
    map.playerSpawnPoints[i] = add { name = "Spawn point", position = { place[1], place[2] + 0.1 } }
  end
  map.spawnableWeapons, map.weaponSpawnPoints = stock(guns, arena.guns or usual_guns, arena.weapons)
  map.spawnablePowerUps, map.powerUpSpawnPoints = stock(power_ups, arena.boosts or usual_boosts, arena.power_ups)
  for _, place in ipairs(arena.pads or {}) do add(pad(place)) end
  for _, place in ipairs(arena.portals or {}) do add(portal(place)) end

  return { name = arena.name, active = false, components = { map }, children = children }
end
