-- The arms of the hero with every weapon in them, and the fields through which the hero's scripts reach them.
--
-- The far arm carries the weapon. The near arm is on the trigger, or, after a throw, holds the next grenade.
local arsenal = require "prefabs.heroes.arsenal"
local figure = require "prefabs.figure"
local shots = require "prefabs.heroes.shots"

local at, depth, holds = figure.at, figure.depth, figure.holds
local weapons = {}

-- How each gun is wired.
--   kinds     its script in the component rig and in the single-script rig
--   script, object, button, take   the switcher's fields for its script, object, switch button and take button
--   arm       its script's field for the near arm; `thrown` is the controller's field for the same
--   firing    its script's field for the firing object, and `silenced` the health's; or `clip`, for the shot's sound
--   health    the health's field for its object
--   fires, reloads, draws   its animation parameters
--   time      seconds between the shots of an automatic gun
weapons.guns = {
  { key = "P2000", kinds = { "TwoPistolFire", "TwoPistolFire01" }, script = "gun001", object = "Pistoltwo",
    arm = "twopistol", thrown = "armpistol", clip = "Pistol2Shoot", health = "Pistol",
    fires = "PISTOLone", reloads = "Reloadpistol1", draws = "SelectP2000" },
  { key = "DesertEagle", kinds = { "TwoPistolFire2", "TwoPistolFire02" }, script = "gun01", object = "Eagle",
    clip = "Pistol2Shoot", health = "Eagle", shot = "heavy_bullet",
    fires = "Desert", reloads = "ReloadDesert", draws = "SelectDesert" },
  { key = "FiveSeven", kinds = { "TwoPistolFire3", "TwoPistolFire03" }, script = "gun13", object = "FiveSevens",
    clip = "Pistol3Shoot", health = "Pistol2", fires = "Five", reloads = "ReloadFive", draws = "SelectSeven" },
  { key = "Remington", kinds = { "ShotgunFire", "ShotgunFire1" }, script = "gun5", object = "Shotgun",
    arm = "armShotgan", clip = "ShotgunShoot", health = "Shotgun", shot = "buckshot",
    fires = "SHOTGUNN", reloads = "ReloadRemin", draws = "SelectRemin" },
  { key = "Benelly", kinds = { "ShotgunFire01", "ShotgunFire2" }, script = "gun6", object = "Shotgun2",
    button = "Bennely", take = "SelectBennely", arm = "armShotgan", thrown = "armShotgan2", clip = "ShotgunShoot",
    health = "Shotgun2", shot = "buckshot", fires = "SHOTGUNN2", reloads = "ReloadRemin", draws = "SelectBen" },
  { key = "Scorpion", kinds = { "TwoUziFire", "TwoUziFire0" }, script = "gun8", object = "Uzi", time = 0.12,
    arm = "armUzitwo", firing = "Uzi2Shoot", health = "Uzito",
    fires = "Uzione", reloads = "ReloadScorp", draws = "SelectScorp" },
  { key = "Compactxm8", kinds = { "M15", "M150" }, script = "gun1", object = "M15", time = 0.14,
    arm = "armM15", firing = "M15Shoot", health = "M15",
    fires = "M15", reloads = "ReloadCompactxm8", draws = "Selectcompact8" },
  { key = "Mp5", kinds = { "Mp5Fire", "Mp5Fire0" }, script = "gun9", object = "MP5", time = 0.11,
    arm = "armMP5", firing = "MP5Shoot", health = "MP5", fires = "MP5", reloads = "Reloadmp5", draws = "SelectMP5" },
  { key = "Asval", kinds = { "SniperFire", "SniperFire0" }, script = "gun7", object = "Sniper", time = 0.24,
    arm = "armSniper", firing = "AsvalShoot", health = "Sniper", shot = "heavy_bullet",
    fires = "Sniperka", reloads = "ReloadCompactxm8", draws = "SelectAsval" },
  { key = "Akms", kinds = { "AK47Fire1", "AK47Fire02" }, script = "gun3", object = "AK2", time = 0.09,
    arm = "armAK47", thrown = "arm2AK47", firing = "AK47Shoot", silenced = "AK247Shoot", health = "AK247",
    fires = "2AKM47", reloads = "ReloadCompactxm8", draws = "SelectAKMS" },
  { key = "Scar", kinds = { "Scar", "Scar0" }, script = "gun10", object = "Scar", button = "Scara", time = 0.075,
    arm = "armScar", firing = "ScarShoot", health = "Scars",
    fires = "Scar", reloads = "ReloadCompactxm8", draws = "SelectScar" },
  { key = "M4a1", kinds = { "M16Fire", "M16Fire0" }, script = "gun4", object = "M16", time = 0.06,
    arm = "armM16", firing = "M16Shoot", health = "M16",
    fires = "M16", reloads = "ReloadCompactxm8", draws = "SelectM4a1" },
  { key = "Ak74", kinds = { "AK47Fire", "AK47Fire01" }, script = "gun2", object = "AK47", time = 0.075,
    arm = "armAK47", firing = "AK47Shoot", health = "AK47",
    fires = "AKM47", reloads = "ReloadCompactxm8", draws = "SelectAK47" },
  { key = "Minigun", kinds = { "Minigun", "Minigun0" }, script = "gun11", object = "Minigun", button = "Miniguna",
    time = 0.04, arm = "armMinigun", thrown = "armMini", firing = "ScarShoot", silenced = "MiniShoot", health = "Mini",
    fires = "Mini", draws = "SelectMini" },
  { key = "Uzi", kinds = { "Usis", "Usis0" }, script = "gun12", object = "Uziz", button = "Uzii", time = 0.06,
    arm = "armuzi", thrown = false, firing = "UZIShoot", silenced = "UziShoot", health = "Uzi",
    fires = "Uza", reloads = "ReloadCompactxm8", draws = "SelectUzi" },
}

--- The name of a weapon's object.
function weapons.name(key)
  return "Held " .. key
end

local reload_sounds = {
  pistol = shots.sound "guns/reload_pistol", rifle = shots.sound "guns/reload_rifle",
  shotgun = shots.sound "guns/reload_shotgun",
}

--- Adds the fields for the arms of the one-handed and the two-handed pose to a script.
function weapons.pose(script)
  script.Uparm, script.forearm, script.hand = ref "SupportArm", ref "SupportForearm", ref "SupportArm/Fist"
  script.Uparm2, script.forearm2 = ref "PistolArm", ref "PistolForearm"
  script.move_L_shoulder = ref "GuardArm"
end

local function with_pose(script)
  weapons.pose(script)
  script.anim, script.GRANATA, script.move_R_shoulder = ref "Hero", ref "NearArm", ref(weapons.name "Knite")
  return script
end

local function hidden(object)
  object.active = false
  return object
end

--- One gun as drawn, with its muzzle and ejection points; `suffix` tells the second of a pair.
local function barrel(row, side, suffix)
  local hand = holds[row.hold][side]
  local sprite_order = side == "Far" and depth.far_weapon or depth.weapon
  local flash = { "Sprite", picture = "weapons/shots/flash", order = depth.flash }
  return {
    name = "Barrel" .. suffix, position = at(hand[1], hand[2]),
    components = { { "Sprite", picture = row.picture, order = sprite_order } },
    children = {
      -- Shots start well back along the bore, so that they also hit an enemy who stands closer than the muzzle.
      { name = "Bore" .. suffix, position = at(36 - hand[1], 9) },
      { name = "Port" .. suffix, position = at(10, 12), rotation = 22 },
      { name = "Flash" .. suffix, active = false, position = at(row.muzzle, 9), scale = 0.55 + row.muzzle / 130,
        components = { flash } },
      row.key == "DesertEagle" and { name = "Gold", active = false, components = {
        { "Sprite", picture = arsenal.GOLDDesertEagle.picture, order = sprite_order },
      } },
    },
  }
end

local function held_gun(gun, pictures, rig, when_drawn)
  local row = arsenal[gun.key]
  local shotgun = gun.shot == "buckshot"
  local script = with_pose {
    gun.kinds[rig], player = ref "Hero", patron = ref "Rounds", time = gun.time,
    Shooter = ref "Bore", Bullet = shots[gun.shot or "bullet"],
    shellExtractor = ref "Port", shell = shotgun and shots.cartridge or shots.case,
    Sound = gun.reloads and reload_sounds[shotgun and "shotgun" or row.hold == "rifle" and "rifle" or "pistol"],
    Gold = gun.key == "DesertEagle" and ref "Gold" or nil,
  }
  local children = { barrel(row, holds[row.hold].grip, "") }
  if row.hold == "twin" then
    script.Shooter2, script.Bullet2 = ref "Bore2", script.Bullet
    script.shellExtractor2, script.shell2 = ref "Port2", script.shell
    table.insert(children, barrel(row, "Far", "2"))
  end
  if gun.arm then
    script[gun.arm] = ref "TriggerArm"
    table.insert(children, figure.arm(pictures, "Near", holds[row.hold].Near, "Trigger"))
  end
  if gun.clip then
    script[gun.clip] = row.sound
  else
    script[gun.firing] = ref "Report"
    -- A gun loses up to a frame and a half between shots.
    table.insert(children, { name = "Report", active = false, components = {
      { "SoundSource", sound = row.sound, playWhenShown = true, every = gun.time + 0.025, pitchSpread = 0.04 },
    } })
  end
  return { name = weapons.name(gun.key), active = false, children = children, components = {
    script, gun.clip and { "SoundSource", sound = row.sound, pitchSpread = 0.04 } or false,
    { "WhenShown", calls = when_drawn(gun.key) },
  } }
end

local function knife(pictures, rig, when_drawn)
  local blade = { name = "Blade", rotation = 20, components = {
    { "Sprite", picture = arsenal.Knite.picture, order = depth.far_weapon },
  } }
  local script = with_pose { rig == 1 and "Knigt" or "Knigt0", time = 0.36, patron = rig == 1 and ref "Rounds" or nil }
  return {
    name = weapons.name "Knite", active = false,
    components = { script, { "WhenShown", calls = when_drawn "Knite" } },
    children = {
      figure.arm(pictures, "Far", holds.knife.Far, "Far", { blade }),
      -- With a body of its own, what the blade touches does not count as touching the hero.
      { name = "Cut", tag = "Knites", layer = "HeroShot", active = false, position = at(52, -10), components = {
        { "Body", type = "kinematic" }, { "BoxCollider", size = { 3.8, 4 }, trigger = true },
        { "Sprite", picture = "weapons/shots/slash", order = depth.flash },
        { "SoundSource", sound = "guns/knife", playWhenShown = true, pitchSpread = 0.1 },
      } },
    },
  }
end

--- The "Arms" object for rig 1 (components) or 2 (single script). `when_drawn(key)` gives calls for each weapon.
function weapons.arms(pictures, rig, when_drawn)
  local grenade = { "Sprite", picture = "weapons/shots/grenade", order = depth.Near }
  local throwing = figure.arm(pictures, "Near", { 12, -22 }, "Near", {
    { name = "Next grenade", position = at(4, 3), components = { grenade } }, { name = "Empty hand", active = false },
  })
  local children = {
    hidden(figure.arm(pictures, "Far", holds.rifle.Far, "Support", {})),
    hidden(figure.arm(pictures, "Far", holds.pistol.Far, "Pistol")),
    hidden(figure.arm(pictures, "Near", holds.pistol.Near, "Guard")),
    hidden(throwing),
    knife(pictures, rig, when_drawn),
  }
  -- The controller has no field for the Uzi's arm, so the throwing arm puts that one away itself.
  table.insert(throwing.components, { "WhenShown", calls = { { hide = ref(weapons.name "Uzi" .. "/TriggerArm") } } })
  for _, gun in ipairs(weapons.guns) do table.insert(children, held_gun(gun, pictures, rig, when_drawn)) end
  -- The aim holds the arm 8 degrees below the line of fire.
  return { name = "Arms", rotation = 8, children = children }
end

--- Adds the fields that name weapons to the components that control the hero, switch its weapons and keep its health.
function weapons.wire(controller, switcher, health)
  local function within(key, part) return ref(weapons.name(key) .. (part and "/" .. part or "")) end
  for _, gun in ipairs(weapons.guns) do
    switcher[gun.script], switcher[gun.object] = within(gun.key), within(gun.key)
    switcher[gun.button or gun.key] = ref("Draw " .. gun.key)
    switcher[gun.take or "Select" .. gun.key] = ref("Take " .. gun.key)
    health[gun.health] = within(gun.key)
    if gun.firing then health[gun.silenced or gun.firing] = within(gun.key, "Report") end
    if gun.arm and gun.thrown ~= false then controller[gun.thrown or gun.arm] = within(gun.key, "TriggerArm") end
  end
  switcher.Desert, switcher.GoldDesert = within("DesertEagle", "Barrel"), within("DesertEagle", "Gold")
  switcher.GoldDesertEagle = ref "Draw GOLDDesertEagle"
  switcher.MoveR, health.Knite = within "Knite", within "Knite"
  switcher.SoundSelect = shots.sound "guns/switch"
  controller.GRANATA, controller.move_L_shoulder = ref "NearArm", ref "GuardArm"
  controller.ruka1, controller.ruka2 = ref "Next grenade", ref "Empty hand"
end

return weapons
