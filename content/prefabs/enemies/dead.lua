-- The graveyard's dead. They run on the brains and health of the living, and their giants on those of armour.
local arms = require "prefabs.enemies.arms"
local effects = require "prefabs.effects"
local enemy = require "prefabs.enemies.enemy"
local figure = require "prefabs.figure"
local melee = require "prefabs.enemies.melee"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"
local shots = require "prefabs.enemies.shots"
local soldier = require "prefabs.enemies.soldier"

local merge, px, swing, mortal, blow = parts.merge, parts.px, parts.swing, arms.mortal, melee.blow
local clips = figure.clips
local bone, bile, rot, grave_light = "#efe8cc", "#9af06a", "#8fb06a", "#ffe27a"

local function lurching(clip, stoop)
  local length = clip.length
  return figure.vary(clip, {
    Torso = { rotation = swing(length, -stoop, -stoop - 9) }, Neck = { rotation = swing(length, 20, -4) },
    Shoulders = { rotation = swing(length, stoop + 10, stoop - 6) },
  })
end

--- On its knees, dragging itself along by its arms.
local function crawling(length, sweep)
  local tracks = {
    Hips = { y = swing(length, -0.85, -0.75), x = { { 0, -0.8 } } }, Torso = { rotation = swing(length, -66, -72) },
    Neck = { rotation = swing(length, 62, 50) }, Shoulders = { rotation = { { 0, 22 } } },
  }
  for side, way in pairs { Near = 1, Far = -1 } do
    tracks[side .. "Arm"] = { rotation = swing(length, sweep * way, -sweep * way) }
    tracks[side .. "Thigh"] = { rotation = swing(length, -25 - sweep * way, -25 + sweep * way) }
    tracks[side .. "Shin"] = { rotation = { { 0, -55 } } }
  end
  return { length = length, loop = true, tracks = tracks }
end

local floating = { length = 1.6, loop = true, tracks = {
  Hips = { y = swing(1.6, 0.1, 0.55) }, Torso = { rotation = swing(1.6, -4, -12) },
} }

local biting = { length = 0.9, loop = true, tracks = {
  Torso = { rotation = { { 0, -8 }, { 0.3, 12 }, { 0.42, -32, "in" }, { 0.9, -8 } } },
  Arms = { rotation = { { 0, 0 }, { 0.3, 65 }, { 0.42, -10, "in" }, { 0.9, 0 } } },
  Hurt = melee.between(0.38, 0.5),
} }
local clawing = figure.vary(biting, { Torso = false })
local casting = { length = 0.5, tracks = { Arms = { rotation = { { 0, 45 }, { 0.12, -15, "in" }, { 0.5, 0 } } } } }

-- The blow falls as the shot leaves, and the maul goes up again in time for the next.
local pounding = { length = 2.2, tracks = {
  FarArm = { rotation = { { 0, 150 }, { 0.08, -25, "in" }, { 0.9, -25 }, { 1.9, 150 } } },
  Torso = { rotation = { { 0, 8 }, { 0.08, -38, "in" }, { 0.9, -34 }, { 1.9, 8 } } },
} }

local function voice(sound, pitch)
  return { name = "Groan", components = {
    { "SoundSource", sound = sound, pitch = pitch, playWhenShown = true, positional = true, pitchSpread = 0.15 },
  } }
end

local function muzzle(x, y)
  return { name = "Source", position = { x, y } }
end

local function corpse(look, row)
  return merge({
    look = merge({ head = "ghoul", torso = "rags", arms = "bare", skin = rot, accent = grave_light }, look),
    tag = "ZOMBI", dies_with = "enemies/zombie_death", stance = lurching(clips.idle, 10),
    gait = lurching(clips.walk, 12), arms = not row.weapon and arms.reaching({ 33, -6 }, { 44, 0 }) or nil,
  }, row)
end

local function biter(look, groan, row)
  return corpse(look, merge({
    hp = 400, fire = "EAT", held = true, attack_clip = biting, attack = 2.6,
    brain = { "ZombiControl1" }, health = mortal("AI1ZOMBI", "ZombiDead1"),
    extras = function() return { blow("Damage5", 3, "enemies/zombie_bite"), voice(groan) } end,
  }, row))
end
local sprinter = { engage = 41, brain = { "ZombiControl8" }, health = mortal("AI8ZOMBI", "ZombiDead8") }

--- A coffin lid that stops shots, except while he heaves it up to see where he is going.
local function behind_a_lid(pictures)
  local lid = parts.drawn("Lid", "dead/lid", { position = px(50, -14), order = figure.depth.flash, components = {
    { "Body", type = "kinematic" }, { "BoxCollider", size = { 1.2, 5 } },
    parts.playing(2.6, true, {
      y = { { 1.4, 0 }, { 1.6, 2.9 }, { 2.4, 2.9 }, { 2.6, 0 } },
      rotation = { { 1.4, 0 }, { 1.6, 75 }, { 2.4, 80 }, { 2.6, 0 } },
    }),
  } })
  lid.tag, lid.layer = "Eny", "Prop"
  return { arms.reaching({ 33, 4 }, { 44, 8 })(pictures), lid }
end

local function bile_jet()
  local jet = melee.jet { ["#e23b2e"] = "#4f9a2c", ["#ff9d2e"] = bile, ["#ffe27a"] = "#e6ffc0", ["#8fd8ff"] = bile }
  return { name = "Mouth", position = { -1, 3.9 }, rotation = 14, scale = { -1, 1 }, children = { jet } }
end

--- A wraith can also be hit where its shroud trails.
local function hem()
  return { name = "Hem", tag = "AI", layer = "Enemy",
    components = { { "EdgeCollider", points = { { 1.2, 0.6 }, { 1.2, 2 } } } } }
end

--- What takes the place of a body that does not fall over.
local function remains(size, colour)
  local heap = parts.drawn("Heap", "dead/bones", { scale = size, order = order.enemies,
    components = { parts.playing(2, false, { alpha = parts.fade_at(2) }) } })
  local middle = { 0, 2.5 * size }
  return { name = "Remains", active = false,
    components = { { "WhenShown", calls = { { hide = ref "HitBox" }, { hide = ref "Look" } } } },
    children = { heap, effects.puff { at = middle, size = 2 * size, colour = colour },
      effects.goo { at = middle, size = 2.5 * size }, effects.debris { at = middle, size = size, colour = bone } } }
end

--- One with a vehicle's health, of the `kind` that calls its sound `cry` and the parts that go at its death `pieces`.
local function giant(look, kind, cry, pieces, row)
  local health = { kind, [cry] = ref "DeathSound", Nuke = ref "Remains" }
  for field, value in pairs(pieces) do health[field] = value end
  return corpse(look, merge(row, { health = health, extras = function()
    return { muzzle(-2.5, row.shot_height), remains(row.size, "#a8c890"), voice("enemies/zombie_3", 1 / row.size) }
  end }))
end

local function caster(kind, shot, speed, fields)
  return merge({ kind, Shooter = ref "Source", Bullet = shot, speed = speed, shootAi1 = "enemies/plasma" }, fields)
end

local body, itself = ref "Look", enemy.itself
local skeletal = { head = "skull", torso = "ribs", arms = "bones", legs = "bones", skin = bone, accent = "#ff5a4a" }
local mouldy = { skin = "#a4b48c", cloth = "#5f6b5c", trousers = "#4c564e", hat = "#7b5a40", arms = "sleeves" }

return enemy.prefabs({
  zombie = biter({ cloth = "#6b5f70" }, "enemies/zombie_1", { speed = 3.4 }),
  zombie_runner = biter({ skin = "#b9b0c9", cloth = "#a02420", headgear = "steel_helmet", hat = "#555765" },
    "enemies/zombie_2", merge(sprinter, { speed = 8, gait = lurching(clips.run, 26) })),
  crawler = biter({ skin = "#c4c88a", cloth = "#8a6a48", legs = "bones" }, "enemies/zombie_3", merge(sprinter, {
    hp = 300, speed = 6, height = 2.9, stance = crawling(1.4, 5), gait = crawling(0.9, 28), attack_clip = clawing,
  })),
  pallbearer = biter({ skin = "#9fb8b0", torso = "coat", arms = "sleeves", cloth = "#3a3448", trousers = "#3a3448" },
    "enemies/zombie_1", {
      speed = 4.4, arms = behind_a_lid, stance = clips.idle, gait = clips.walk, on_death = { { hide = ref "Lid" } },
    }),
  skeleton = corpse(merge(skeletal, { cloth = "#6a4a7a" }), {
    weapon = { picture = "enemies/dead/sickle", hold = "knife" }, tag = "AI", gait = clips.run,
    fire = "Hook", held = true, attack_clip = melee.slash, hp = 300, attack = 3.4, speed = 10,
    brain = { "AIControlHook" }, health = mortal("Hook", "AIDead12"),
    extras = function() return blow("Damage4", 4.2, "enemies/hook") end,
  }),
  bloater = corpse({ torso = "belly", skin = "#b8b060", cloth = "#7a5a50", accent = bile }, {
    size = 1.15, arms = arms.reaching({ -6, -32 }, { 34, -22 }), stance = clips.idle, gait = clips.walk,
    fire = "GAS", held = true, attack_clip = melee.flaming, hp = 600, attack = 7.5, speed = 4, brain = { "AIControlGAS" },
    health = { "HealhGAS", bang = ref "Remains", root = body, Audio = ref "Jet" },
    extras = function() return { bile_jet(), remains(1, bile), voice("enemies/zombie_2", 0.8) } end,
  }),
  gravedigger = corpse({ headgear = "top_hat", hat = "#3a3448", torso = "coat", cloth = "#7a5a3c", pack = "spade" }, {
    arms = arms.brandishing "dead/lantern", fire = "Gran", attack_clip = arms.throw, extras = arms.release_point,
    hp = 500, attack = 17, speed = 3.4, health = mortal "AIGranSIT1",
    brain = arms.thrower("AIGrenadeSIT1", shots.lantern, 2.8),
  }),
  dead_rifleman = corpse(merge(mouldy, { headgear = "helmet", torso = "rags" }), {
    weapon = arms.long_rifle, stance = clips.idle, gait = clips.walk, hp = 400, attack = 19, speed = 3.6,
    brain = arms.shooter("AIControlShoot", shots.bullet, 17, "enemies/rifle"), health = mortal "AIShoot",
  }),
  dead_gunner = corpse(merge(mouldy, { head = "skull", skin = bone, headgear = "peaked_cap", torso = "coat" }), {
    weapon = arms.machine_gun, size = 1.1, stance = clips.idle, gait = clips.walk, hp = 500, attack = 19, speed = 3,
    brain = arms.shooter("AIControlShootTATA1", shots.light_bullet, 22, "enemies/machine_gun", { CurAmmo = 3 }),
    health = mortal "AIShootTATA1",
  }),
  wraith = corpse(merge(skeletal, { headgear = "hood", torso = "shroud", cloth = "#a9d4dc", accent = "#c65cff" }), {
    legless = true, tag = "AI", stance = floating, gait = floating, hp = 500, attack = 17, speed = 3.5,
    brain = { "trplazma", Shooter = ref "Source", Bullet = shots.plasma, shootAi1 = "enemies/plasma" },
    health = { "healhplazma1", AIDead1 = ref "DeathSound", iskr = ref "Remains", col2 = ref "Hem" },
    also = { "Sprite", picture = "effects/particles/glow", colour = "#a9d4dca0", size = { 5, 1.6 }, additive = true },
    extras = function() return { muzzle(-2, 3.2), hem(), remains(0.7, "#a9d4dc") } end,
  }),

  brute = giant({ torso = "singlet", skin = "#7f9f8a", cloth = "#5a4038", trousers = "#4a3c44" },
    "AIHEALTHTANK", "TANKsound", { TANK = body, Black = body, Gus1 = body, Gus2 = body, Obj = itself }, {
      size = 1.55, weapon = { picture = "enemies/dead/maul", hold = "knife" }, walk = "go", fire = "shoot",
      attack_clip = pounding, shot_height = 1, hp = 1500, most = 3000, attack = 16, speed = 3,
      brain = { "AIControTANK", Shooter = ref "Source", Bullet = shots.tremor, speed = 14, fireDelay = 2.1,
        SHOOTTANK = "world/collapse" },
    }),
  widow = giant(merge(skeletal, { headgear = "veil", torso = "shroud", cloth = "#f0e8f4", accent = "#c9302a" }),
    "AIHEALTHJEEP2", "JEEPsound2", { WEELS1 = body, WEELS2 = body, humvee = body, ai = body, gun = body, GL = itself }, {
      size = 1.45, legless = true, stance = floating, gait = floating, walk = "go", fire = "shoot Bool",
      attack_clip = casting, shot_height = 4.5, hp = 2000, attack = 19, speed = 4,
      brain = caster("JEEPRUN0", shots.plasma, 0, { CurAmmo = 3 }),
    }),
  bone_king = giant(merge(skeletal, { headgear = "crown", pack = "cape", cloth = "#5a2a6a", accent = "#c9302a" }),
    "HEALHBTRRUN", "JEEPsound2", { w1 = body, w2 = body, w3 = body, w4 = body, remhumvee = body }, {
      size = 1.8, weapon = { picture = "enemies/dead/sceptre", hold = "knife" }, stance = clips.idle, gait = clips.walk,
      walk = "btrgo", fire = "Runshoot", attack_clip = casting, shot_height = 2.6, hp = 5000, attack = 20, speed = 2.8,
      height = 10.2, -- with his crown
      brain = caster("BTRRUN", shots.skull, 17, { CurAmmo = 3 }),
    }),
}, soldier.build)
