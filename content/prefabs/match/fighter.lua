-- The network template of every fighter, human or bot. It carries all the looks, and shows its participant's.
local animation = require "prefabs.match.fighter_animation"
local effects = require "prefabs.effects"
local emotes = require "prefabs.match.emotes"
local fighters = require "prefabs.match.fighters"
local figure = require "prefabs.figure"
local order = require "prefabs.order"

local own = ref "Fighter"

local figures, characters = {}, {}
for i, data in ipairs(fighters.list) do
  local look = fighters.looks[i]
  local pictures, hands = figure.pictures(look), figure.holds.rifle
  local arms = { name = "Arms", children = {
    figure.arm(pictures, "Far", hands.Far), figure.arm(pictures, "Near", hands.Near),
  } }
  figures[i] = figure.build(look, { name = data.name, arms = arms })
  figures[i].active = false
  table.insert(figures[i].components, {
    { "Animator", controller = animation.body, events = { step = { { call = "DoEvent" } } } },
    { "AnimationEvent", doEvent = { { call = "Step", on = own } } },
  })
  characters[i] = { data = data, animator = ref(data.name), arms = ref(data.name .. "/Arms") }
end

local function drawn(name, picture, position, scale)
  return {
    name = name, position = position, scale = scale,
    components = { { "Sprite", picture = picture, order = order.hero + 1 } },
  }
end

local melee = {
  name = "Melee", position = { 0, 2.9 },
  components = {
    { "MeleeWeaponController", damage = 40, attackSpeed = 2.2, attackRange = { 3.8, 4.4 }, attackRangeYOffset = -0.4,
      animator = ref "Melee", weaponGraphic = ref "Blade", attackSFX = { "guns/knife" }, aus = own },
    { "Animator", controller = animation.blade },
  },
  children = { { name = "Blade", active = false, children = {
    drawn("Slash", "weapons/shots/slash", { 2.5, 0 }, 1.7),
    { name = "Knife", position = { 0.4, 0.3 }, children = { drawn("Art", "weapons/guns/knife", { 1.5, 0 }, 1.1) } },
  } } },
}

local ward = drawn("Ward", "match/gear/ward", { 0, 2.5 })
table.insert(ward.components, { "Animator", clip = { length = 0.5, loop = true, tracks = {
  ["."] = { alpha = { { 0, 1 }, { 0.25, 0.55 }, { 0.5, 1 } } },
} } })

return {
  name = "Fighter", tag = "Player", layer = "Fighter",
  components = {
    { "NetworkView" },
    -- In this order, a bot's decision moves its body in the same frame.
    { "AIController", enabled = false, aggressiveness = 9, sightRange = 20, maxJumpHeight = 8, maxJumpDistance = 8,
      sideGroundCheckerOffset = 1.2, wallCheckerDistance = 2,
      spawner = { name = "Bot spawner", components = { { "BotSpawner" } } } },
    { "PlayerController", characters = characters, maxShield = 80, grenadeThrowForce = 36,
      ai = own, aus = own, movementController = own, meleeWeapon = ref "Melee", visuals = ref "Visuals",
      weaponHandler = ref "Gun holder", grenadePoint = ref "Grenade point", invulnerabilityIndicator = ref "Ward",
      hurtSFX = { "hero/hurt" }, throwGrenadeSFX = "hero/throw", emoteBubble = emotes.bubble(),
      spawnVFX = effects.plasma { template = true, at = { 0, 2.5 }, size = 1.4, sound = "arena/spawn" } },
    { "MovementController", groundCheckerRadius = 0.62, groundCheckerOffset = { 0, 0.35 } },
    { "FootstepsAudioManager", player = own },
    { "SoundSource", positional = true, pitchSpread = 0.05 },
    { "Body", fixedRotation = true },
    { "BoxCollider", size = { 1.8, 4.6 }, offset = { 0, 2.3 }, rounding = 0.45, friction = 0 },
  },
  children = {
    { name = "Visuals", children = { figures, melee, ward } },
    { name = "Gun holder", position = figure.at(0, figure.holds.rifle.Near[2] + 9), children = {
      { name = "Grenade point", position = { 0.75, 0.3 } },
    } },
  },
}
