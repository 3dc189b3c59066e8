-- Those who fight without a gun: flamer, hook fighter, bomber, sapper and scout.
local arms = require "prefabs.enemies.arms"
local effects = require "prefabs.effects"
local enemy = require "prefabs.enemies.enemy"
local figure = require "prefabs.figure"
local melee = require "prefabs.enemies.melee"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"
local soldier = require "prefabs.enemies.soldier"

local merge, px, mortal = parts.merge, parts.px, arms.mortal
local bang, blow = melee.bang, melee.blow

local function lit_fuse(position)
  return parts.drawn("Fuse", "kit/spark", {
    position = position, order = 20, components = { parts.flicker, parts.hum("enemies/fuse", 0.6) },
  })
end

local rows = {
  flamer = {
    look = { head = "gas_mask", headgear = "hood", hat = "#c9661a", torso = "armour", pack = "tanks",
      gear = "#d9791f" },
    weapon = arms.flamethrower, at_muzzle = melee.jet, fire = "GAS", held = true, attack_clip = melee.flaming,
    hp = 600, attack = 8, speed = 5, brain = { "AIControlGAS" },
    health = { "HealhGAS", bang = ref "Bang", root = ref "Look", Audio = ref "Jet" },
    extras = function()
      return bang(effects.blast { sound = "blasts/napalm" }, effects.debris { colour = "#d9791f" })
    end,
  },
  hook_fighter = {
    look = { head = "masked", headgear = "mohawk", hair = "#e23b2e", torso = "singlet", arms = "bare",
      cloth = "#3a3b48" },
    weapon = arms.hook, fire = "Hook", held = true, attack_clip = melee.slash, dies_with = "enemies/death_2",
    hp = 300, attack = 3.4, speed = 9, brain = { "AIControlHook" }, health = mortal("Hook", "AIDead12"),
    extras = function() return blow("Damage4", 4.2, "enemies/hook") end,
  },
  bomber = {
    look = { head = "grin", face = "eye_patch", torso = "singlet", arms = "bare", trousers = "#e07a1f" },
    belt = "bomb_belt", arms = arms.brandishing("kit/dynamite", { lit_fuse(px(9, 35)) }),
    hp = 500, attack = 2.8, speed = 7.5,
    brain = { "AIControlDINAMIT", bang = ref "Bang", root = ref "Look", BOO = ref "Hurt" },
    health = { "AIDINAMIT", bang = ref "Bang", root = ref "Look", BOO = ref "Hurt" },
    extras = function() return bang(effects.big_blast { size = 0.8 }, parts.hurt("Bomb", nil, { 7.5, 6 })) end,
  },
  scout = {
    look = { head = "stern", headgear = "cap", torso = "jacket", pack = "radio" }, walk = "shoot Bool",
    hp = 500, attack = 1, speed = 5, brain = { "Trus1" }, watches_bar = false, health = mortal "TRUSSIT1",
  },
}

local sapper = {
  look = { head = "moustached", headgear = "helmet", hat = "#ff9d2e", torso = "jacket", pack = "rucksack" },
  arms = arms.reaching({ 30, -16 }, { 38, -14 }), stance = figure.clips.kneel, fire = "shoot Bool", held = true,
  attack_clip = { length = 1.4, tracks = {
    Arms = { rotation = { { 0, 0 }, { 1, 38 }, { 1.2, 38 }, { 1.3, -14, "in" } } },
    Handle = { y = { { 0, 0 }, { 1, 0.6 }, { 1.2, 0.6 }, { 1.3, -0.4, "in" } } },
  } },
  hp = 500, health = mortal("AIGranSIT2", nil, { DinamiteOn = ref "Trap" }), corpse_stays = true,
}

--- The charge lies 9.5 units to his left, and he pushes the plunger when the hero comes up to it.
function sapper.extras()
  local props = { order = order.props }
  return {
    parts.drawn("Handle", "kit/plunger_handle", merge(props, { position = px(-38, 24) })),
    parts.drawn("Plunger", "kit/plunger", merge(props, { position = px(-38, 0) })),
    parts.drawn("Wire", "kit/wire", merge(props, { position = px(-238, 0) })),
    {
      name = "Trap", position = { -9.5, 0 }, layer = "Zone",
      components = {
        { "BoxCollider", trigger = true, size = { 8, 10 }, offset = { -1, 5 } }, { "SoundSource", positional = true },
        { "DinamitonAi", anim = ref "Sapper", shootAi1 = "world/radio", img = ref "Charge", Nuke = ref "Blast",
          ControlDinamite = ref "Trap", Boo = ref "Hurt" },
      },
      children = {
        parts.drawn("Charge", "kit/charge", merge(props, { children = {
          parts.drawn("Lamp", "kit/spark", merge(props, { position = px(1, 28), components = { parts.flicker } })),
        } })),
        effects.big_blast { active = false, at = { 0, 1.5 } }, parts.hurt("Bomb", { 0, 2.5 }, { 9, 6 }, false),
      },
    },
  }
end

local specials = enemy.prefabs(rows, soldier.build)

function specials.sapper(options)
  options = options or {}
  local man = soldier.build(sapper, merge(options, { name = "Sapper", at = { 0, 0 }, active = true }))
  return { name = options.name or "Ambush", position = options.at, active = options.active, children = { man } }
end

return specials
