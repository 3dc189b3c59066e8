-- The hero on foot, in either rig, wired to the display of display.lua and the controls of controls.lua.
local animation = require "prefabs.heroes.animation"
local arsenal = require "prefabs.heroes.arsenal"
local controls = require "prefabs.heroes.controls"
local display = require "prefabs.heroes.display"
local effects = require "prefabs.effects"
local figure = require "prefabs.figure"
local outfits = require "prefabs.heroes.outfits"
local pickups = require "prefabs.pickups"
local shots = require "prefabs.heroes.shots"
local weapons = require "prefabs.heroes.weapons"

local hero = { component_rig = 1, single_script_rig = 2 }

-- Only friction stops the hero, so the feet grip hard on level ground and the sides not at all. The feet grip less the
-- steeper the ground, so that the run climbs what it can stand on; on a wall or an edge they are as slick as the sides,
-- and nothing steers in the air. The ground probe reaches far enough below the feet to last two steps into a jump,
-- which trims a running take-off to exactly the top speed; from a slow start the last push may carry it past.
local physique = {
  { "Body", fixedRotation = true, fast = true },
  { "CircleCollider", radius = 0.6, offset = { 0, 0.6 }, friction = 5.6, footing = 70 },
  { "BoxCollider", size = { 1.5, 4.3 }, offset = { 0, 2.55 }, rounding = 0.5, friction = 0 },
}
local probe = { name = "Ground probe", position = { 0, -0.25 } }

-- They have a body of their own, so that what they touch does not count as touching the hero.
local soles = { name = "Soles", layer = "Debris", components = {
  { "Body", type = "kinematic" }, { "CircleCollider", radius = 0.3, trigger = true },
  { "EffectJump", DustPlat = effects.dust { template = true, size = 0.8 },
    DustEny = effects.dust { template = true, size = 0.6, colour = "#b8b2bc" } },
} }

local function movement(script)
  script.moveForce, script.maxSpeed = 150, 11
  script.groundCheck, script.groundRadius, script.footEdge = ref "Ground probe", 0.62, 0.8
  script.Shooter, script.Bullet, script.speed, script.Gran1 = ref "Throw point", shots.grenade, 14, "hero/throw"
  script.Gran, script.grsprite = ref "Grenades left", ref "Grenade icon"
  return script
end

local function mortality(script)
  display.wire_health(script)
  script.Rotation, script.Dead = ref "Aim 1", ref "Last cry"
  script.Sparks = effects.sparks { template = true }
  script.effects, script.buttonmedic = effects.heal { template = true, sound = "hero/medkit" }, ref "Use medkit"
  script.maxHealth = 100
  return script
end

-- The rockets leave from the first four points along their right, the missiles from the first and the rest nose up.
local launch_points = {
  { 0.4, 4.2, -2 }, { 0.4, 3, 0 }, { 0.4, 5.2, -6 }, { 0.4, 2, 0 },
  { -0.8, 5.4, -25 }, { -1, 5.4, 15 }, { -0.6, 5.4, -50 },
}

local function component_scripts()
  local controller, switcher, health = movement { "PlayerControl" }, { "SelectWeapons" }, mortality { "HealthBar" }
  weapons.wire(controller, switcher, health)
  controller.Sound = shots.sound "hero/pickup_ammo"
  controller.Rockets, controller.MissleRocketss, controller.shootVelocity2 = shots.rocket, shots.missile, 34
  controller.buttonrocket, controller.buttonmissllrocket = ref "Use rockets", ref "Use missiles"
  health.anim, health.PlayerControl, health.Shooter = ref "Hero", ref "Hero", ref "Chest"
  local points = {}
  for number, point in ipairs(launch_points) do
    points[number] = { name = "Launch " .. number, position = { point[1], point[2] }, rotation = point[3] }
    controller["Rocket" .. number] = ref(points[number])
  end
  return { controller, switcher, health }, points
end

local function single_script()
  local script = mortality(movement { "PlayerControl0" })
  weapons.wire(script, script, {}) -- It knows its guns as their switcher.
  script.Shooter2 = ref "Chest"
  return { script }, {}
end

--- The crate script knows only some of the guns, so the label that it shows puts the others away; not through the
--- switcher, whose take would refill the gun. A crate bears its gun's pick-up tag, and once hidden it never ends the
--- touch, so the label also puts away the take button that it raised.
local function crate_script(rig, crates)
  local function held(key, part) return ref(weapons.name(key) .. (part or "")) end
  local script = {
    rig == hero.component_rig and "Ammo" or "Ammo2", GRANATA = ref "NearArm",
    AK47 = held "Ak74", M16 = held "M4a1", Sniper = held "Asval", Uzito = held "Scorpion", PistolTwoo = held "P2000",
    Shotgun = held "Remington", M15 = held "Compactxm8", PatronPistoltwo = ref "No crate",
    AK47Shoot = held("Ak74", "/Report"), M16Shoot = held("M4a1", "/Report"), Uzi2Shoot = held("Scorpion", "/Report"),
    M15Shoot = held("Compactxm8", "/Report"),
  }
  if rig == hero.single_script_rig then weapons.pose(script) end
  local objects = { { name = "No crate" } }
  for key, crate in pairs(pickups.crates) do
    local put_away = { { hide = ref("Take " .. key) } }
    for _, gun in ipairs(weapons.guns) do
      if gun.key ~= key then table.insert(put_away, { hide = held(gun.key) }) end
    end
    local label = { name = "Opened " .. key, active = false, components = {
      { "SoundSource", sound = "hero/pickup_gun", playWhenShown = true, enabled = false },
      { "WhenShown", calls = put_away },
    } }
    table.insert(objects, label)
    script["click" .. crate.called], script["Patron" .. crate.called:gsub("Usi", "Uzi")] = ref(label), ref(label)
    script[crate.called .. "box"] = ref "No crate"
    for _, placed in ipairs(crates) do
      if placed.tag == crate.tag then script[crate.called .. "box"] = ref(placed) end
    end
  end
  return script, objects
end

--- Each control layout has its own aiming stick, and switches on the joint that follows it.
local function aiming_joints(rig, arms)
  local kind, joint, at_death = rig == hero.component_rig and "Rotationgun" or "Rotationgun0", arms, {}
  for number = 1, controls.layouts do
    local name = "Aim " .. number
    joint = { name = name, children = { joint }, components = {
      { kind, obj = ref "Hero", joystickThumb = ref(controls.layout_name(number) .. "/Aim/Thumb"), enabled = false },
    } }
    table.insert(at_death, { switchOff = kind, on = ref(name) })
  end
  return joint, at_death, function(number) return { { switchOn = kind, on = ref("Aim " .. number) } } end
end

local function voice(name, sound, volume)
  return { name = name, components = { { "SoundSource", sound = sound, volume = volume, pitchSpread = 0.1 } } }
end

local function slot_loader(name, kind, field, guns, in_hand)
  local entries, list = {}, {}
  for number, gun in ipairs(guns) do
    local calls = { { show = ref("Draw " .. gun.key) }, in_hand and { show = ref(weapons.name(gun.key)) } }
    entries[number] = { name = "Carry " .. gun.key, active = false, components = { { "WhenShown", calls = calls } } }
    list[number] = ref(entries[number])
  end
  return { name = name, children = entries, components = { { kind, [field] = list } } }
end

--- The hero and the loaders that outfit and arm it, and the function that gives the calls for a chosen layout.
function hero.build(rig, options)
  local arms = weapons.arms(figure.pictures(outfits.mannequin), rig, controls.when_drawn)
  local joints, at_death, when_laid_out = aiming_joints(rig, arms)
  local scripts, points = (rig == hero.component_rig and component_scripts or single_script)()
  local crate_reader, crate_labels = false, false
  if options.crates then crate_reader, crate_labels = crate_script(rig, options.crates) end

  local body = {
    name = "Hero", tag = "Player", layer = "Hero", position = options.at, scale = 1.02,
    components = {
      physique,
      { "Animator", controller = animation, events = {
        step = { { call = "Play", on = ref "Steps" } },
        jump = { { call = "Play", on = ref "Leap" } },
        land = { { call = "Play", on = ref "Landing" } },
        die = at_death,
      } },
      { "SoundSource", sound = "hero/throw" },
      scripts, crate_reader, options.components or false,
    },
    children = {
      figure.build(outfits.mannequin, { arms = joints }), probe, points, crate_labels,
      { name = "Chest", tag = "Gunsight", position = { 0, 3 } },
      { name = "Follow point", tag = "Position", position = { 0, 3 },
        components = { { "FollowPoint", hero = ref "Hero" } } },
      { name = "Throw point", position = { 0.6, 4.4 } },
      voice("Steps", "hero/step", 0.7), voice("Leap", "hero/jump", 1), voice("Landing", "hero/land", 1), soles,
      { name = "Last cry", components = {
        { "SoundSource", sound = "hero/death", playWhenShown = true, enabled = false },
      } },
      options.children or false,
    },
  }
  local function max_health(number)
    return { (rig == hero.component_rig and "UpdateHealfh" or "UpdateHealfh0") .. number, obj = ref "Hero" }
  end
  return {
    body, outfits.loader(ref "Hero", max_health),
    slot_loader("First gun", "LoadOneGun", "oneguns", arsenal.first_slot, false),
    slot_loader("Second gun", "LoadTwoGun", "twoguns", arsenal.second_slot, true),
  }, when_laid_out
end

return hero
