-- The templates of the enemy's projectiles. The tag of each says what a hit costs; docs/enemies.md lists the amounts.
local effects = require "prefabs.effects"
local order = require "prefabs.order"
local parts = require "prefabs.enemies.parts"

local merge = parts.merge
local violet = "#c65cff"
local chest = 2.2 -- what homing shots aim at, above the hero's feet

local sparks = effects.sparks { template = true, colour = "#ff7a4a" }
local dust = effects.dust { template = true }
local fizzle = effects.plasma { template = true, colour = violet, size = 0.6 }
local pop = effects.small_blast { template = true }

--- A blast that also hurts whoever stands near.
local function harmful(blast, tag, across)
  table.insert(blast.children, parts.blast_area(tag, across))
  return blast
end
local burst = harmful(effects.blast { template = true, size = 0.8 }, "Damage6", 4.5)
local heavy_burst = harmful(effects.big_blast { template = true, size = 0.8 }, "Bomb", 6)

local function smoke(fields)
  return merge({
    "Particles", picture = "effects/particles/puff", order = order.shots - 1, life = { 0.35, 0.6 }, speed = { 0, 1 },
    size = { 0.3, 0.5 }, sizes = { 0.6, 1, 1.3 }, rotation = { 0, 360 }, colours = { "#e8e0d8b0", "#8a869400" },
  }, fields)
end
local trail = smoke { rate = 30, loop = true }
local launch_puff = smoke { burst = 5, speed = { 2, 6 }, drag = 4, size = { 0.5, 0.9 } }

local function look(row, fields)
  local exhaust = row.exhaust and parts.drawn("Exhaust", "shots/exhaust", {
    position = parts.px(row.exhaust, 0), order = order.shots - 1, components = { parts.flicker },
    children = { { name = "Trail", position = { 0.6, 0 }, components = { trail } } },
  })
  return parts.drawn("Look", (row.sheet or "shots") .. "/" .. row.picture,
    merge({ order = order.shots, scale = row.scale, children = { exhaust or false } }, fields))
end

local function physics(row)
  return {
    { "Body", mass = 0.01, gravityScale = row.gravity or 0, fast = true, angularDrag = 0, angularVelocity = row.spin },
    { "CircleCollider", radius = row.radius or 0.2, bounce = row.bounce, friction = row.bounce and 2 },
  }
end

--- A projectile that flies nose first, or tumbles if it has a `spin`.
local function projectile(row)
  return {
    name = "Enemy shot", tag = row.tag, layer = row.layer or "EnemyShot",
    components = { physics(row), row.script, row.puff and launch_puff or false,
      { "Lifetime", seconds = row.life or 8 } },
    children = { look(row, { components = { not row.spin and { "FaceVelocity", upright = row.upright } } }) },
  }
end

--- A steering missile. Its nose is its up axis, and leaves the rail at `heading` when it is fired to the left.
local function missile(kind, heading, speed)
  local row = { picture = "missile", exhaust = 32, radius = 0.75, scale = 0.85 }
  return {
    name = "Enemy shot", components = { launch_puff, { "Lifetime", seconds = 6 } },
    children = { {
      name = "Missile", tag = "Damage9", layer = "Missile", rotation = heading - 90,
      components = {
        physics(row), { kind, speed = speed, rotateSpeed = 110, aimHeight = chest, Sparks = burst,
          Obj = ref "Enemy shot" },
      },
      children = { look(row, { rotation = -90 }) },
    } },
  }
end

--- A bomb or grenade that draws itself, because its script switches its picture off. `collider` replaces the circle.
local function self_drawn(row)
  local body, circle = table.unpack(physics(row))
  return {
    name = "Enemy shot", tag = row.tag, layer = row.layer or "Debris", children = row.children,
    components = {
      body, row.collider or circle, { "Sprite", picture = "enemies/shots/" .. row.picture, order = order.shots },
      row.script, row.components or false, { "Lifetime", seconds = row.life or 8 },
    },
  }
end

local function armed_area(tag, size)
  local area = parts.hurt(tag, nil, size)
  area.components[1].enabled = false
  return area
end

local small_arms = { "AIBULLETS", Sparks = sparks, Sands = dust }
local function shell(kind) return { kind, Sparks = pop, Sands = burst } end
local function flak(gravity, landing)
  return projectile {
    picture = "shell", scale = 0.8, tag = "Damage6", gravity = gravity, puff = true,
    script = { "BulletCargo", Sparks = pop, Sands = landing },
  }
end
local function bomb(kind, blast) return { kind, Sparks = blast, Obj = ref "Enemy shot" } end
local whistle = { name = "Whistle", components = {
  { "SoundSource", sound = "enemies/bomb_fall", playWhenShown = true, positional = true },
} }
local lozenge = { "PolygonCollider", points = { { -0.5, 0 }, { 0, -0.4 }, { 0.5, 0 }, { 0, 0.4 } } }
local speaker = { "SoundSource", positional = true }

return {
  bullet = projectile { picture = "bullet", tag = "Damage5", script = small_arms },
  light_bullet = projectile { picture = "bullet", scale = 0.85, tag = "Damage3", script = small_arms },
  -- Guns on vehicles sit above a soldier's chest; their shots sink to a height that can be jumped.
  rider_bullet = projectile { picture = "bullet", tag = "Damage2", gravity = 0.25, script = small_arms },
  slug = projectile { picture = "slug", tag = "Damage4", gravity = 0.08, script = small_arms },
  high_slug = projectile { picture = "slug", tag = "Damage4", gravity = 0.2, script = small_arms },
  air_slug = projectile { picture = "slug", tag = "Damage4", script = small_arms },
  -- Passes through cover.
  bolt = projectile { picture = "bolt", tag = "Damage3", layer = "Zone", script = { "Rocketboom", Sparks = sparks } },
  shell = projectile {
    picture = "shell", tag = "Damage8", gravity = 0.09, radius = 0.3, puff = true, script = shell "BulletCargo",
  },
  flak = flak(0.08, pop),
  heavy_flak = flak(0.26, burst),
  air_flak = flak(0.36, pop),
  field_shell = projectile { picture = "shell", tag = "Damage8", radius = 0.3, puff = true,
    script = shell "Bulletarta" },
  mortar_shell = projectile {
    picture = "bomb", scale = 0.7, tag = "Damage8", gravity = 0.7, radius = 0.3, puff = true,
    script = shell "Bulletarta",
  },
  lobbed_bomb = projectile {
    picture = "bomb", scale = 0.7, tag = "Damage7", gravity = 0.6, radius = 0.3, puff = true,
    script = bomb("BOMBBOOM2", burst),
  },
  grenade = projectile {
    picture = "grenade", tag = "Damage7", gravity = 0.7, radius = 0.35, spin = 400,
    script = { "BULLETGRAN", Sparks = burst, Sands = burst },
  },
  rocket = projectile {
    picture = "rocket", exhaust = 22, tag = "Damage8", layer = "Missile", radius = 0.45, puff = true,
    script = { "AIBULLETS3", Sparks = pop, Sands = burst, Obj = ref "Enemy shot" },
  },
  light_bomb = projectile {
    picture = "bomb", scale = 0.8, tag = "Damage7", gravity = 0.45, radius = 0.4, script = bomb("BOMBBOOM", burst),
  },
  heavy_bomb = projectile {
    picture = "bomb", scale = 1.2, tag = "Damage7", gravity = 0.5, radius = 0.5,
    script = bomb("BOMBBOOM0", heavy_burst),
  },
  plasma = projectile {
    picture = "plasma", tag = "Damager", radius = 0.5, spin = 300,
    script = { "Bullet2", aimHeight = chest, Sparks = fizzle },
  },
  seeker = projectile {
    picture = "plasma", scale = 1.3, tag = "Damager", layer = "Missile", radius = 0.75, spin = 200, life = 7,
    script = { "AIBULLETS0", moveSpeed = 6, aimHeight = chest, Sparks = fizzle },
  },
  dart = projectile {
    picture = "rocket", scale = 0.7, exhaust = 22, tag = "Damager", layer = "Zone", life = 3.5,
    script = { "Bullet3", aimHeight = chest, Sparks = pop },
  },
  lantern = projectile {
    sheet = "dead", picture = "lantern", tag = "Damage7", gravity = 0.7, radius = 0.35, spin = 300,
    script = { "BULLETGRAN", Sparks = burst, Sands = burst },
  },
  skull = projectile {
    sheet = "dead", picture = "skull", upright = true, tag = "Damage6", radius = 0.5, script = shell "BulletCargo",
  },
  -- Runs along the ground, through whatever stands on it.
  tremor = projectile {
    sheet = "dead", picture = "tremor", upright = true, tag = "Damage6", layer = "Zone", radius = 0.7,
    script = { "Rocketboom", Sparks = dust },
  },
  shoulder_missile = missile("HomingMissile", 180, 11),
  rail_missile = missile("HomingMissile", 190, 12),
  air_missile = missile("AIBULLETS2", 200, 13),
  rising_missile = missile("AIBULLETS2", 140, 13),

  timed_grenade = self_drawn {
    picture = "stick_grenade", gravity = 0.7, radius = 0.3, bounce = 0.25, spin = 500,
    script = { "BULLETGRAN2", Sands = effects.blast { template = true }, bullet = ref "Hurt" },
    children = { armed_area("Damage4", { 6, 6 }) },
  },
  barrage_rocket = self_drawn {
    picture = "rocket", gravity = 0.8, collider = lozenge, life = 4,
    script = { "BOMBBOOM3", Sparks = burst, SHOOTBTR2 = "blasts/rocket", Flysound = ref "Whistle" },
    components = { speaker, { "FaceVelocity" }, launch_puff }, children = { whistle },
  },
  gas_canister = self_drawn {
    picture = "canister", gravity = 0.5, radius = 0.35, life = 5.5,
    script = { "BOMBBOOM4", SHOOTBTR2 = "blasts/napalm", Flysound = ref "Whistle", smol = ref "Cloud",
      Obj = ref "Enemy shot" },
    components = { speaker, launch_puff },
    children = { whistle, {
      name = "Cloud", active = false,
      components = { { "Animator", clip = { length = 0.4, loop = true, tracks = {
        Hurt = { shown = { { 0, true }, { 0.2, false } } },
      } } } },
      children = {
        effects.gas { at = { -1, 0 }, size = 0.7 }, effects.gas { at = { 1, 0 }, size = 0.6 },
        parts.hurt("Damage3", { 0, 1.5 }, { 4, 3 }),
      },
    } },
  },
  shock_bomb = self_drawn {
    picture = "plasma", gravity = 0.5, collider = lozenge,
    script = { "Boomelect", OBJ = ref "Enemy shot", Bullet = ref "Hurt", Sound = ref "Plasma",
      Partickle = ref "Shock" },
    components = { parts.flicker },
    children = {
      armed_area("Damage4", { 6, 5 }), effects.plasma { active = false, colour = violet, size = 1.3 },
      parts.drawn("Shock", "shots/shock", { active = false, order = order.effects, components = {
        parts.playing(0.4, false, { alpha = parts.fade_at(0.4), scale = { { 0, 0.4 }, { 0.1, 1.2, "out" } } }),
      } }),
    },
  },
}
