-- The objects that run a match on a list of arenas. `settings` are further fields of the manager. The scene adds the
-- two sticks of prefabs.match.sticks, with or without a display around them.
local fighter = require "prefabs.match.fighter"
local guns = require "prefabs.match.guns"
local items = require "prefabs.match.items"
local pools = require "prefabs.match.pools"
local words = require "text.match"

-- The hardest blow of a blade, a grenade or a blast. A hit that is not a gun's and claims more came from nowhere.
local function hardest_blow()
  local bursts, most, seen = {}, 0, {}
  for _, pool in ipairs(pools) do
    for _, component in ipairs(pool.template.components) do
      local shot = type(component) == "table" and component[1] == "Projectile"
      if shot and (component.explosionRadius or 0) > 0 then bursts[pool.poolName] = true end
    end
  end
  local function search(value)
    if type(value) ~= "table" or seen[value] then return end
    seen[value] = true
    local kind = value[1]
    local blows = kind == "MeleeWeaponController" or kind == "GrenadeController"
    if blows or (kind == "Weapon" and bursts[value.projectile]) then most = math.max(most, value.damage) end
    for _, each in pairs(value) do search(each) end
  end
  search { fighter, items.grenade, guns }
  return most
end

local multikills = {
  { notify = false },
  { message = words.double, bonusScore = 1 },
  { message = words.triple, bonusScore = 2 },
  { message = words.rampage, bonusScore = 3 },
}

local camera = {
  name = "Camera rig", position = { 0, 12 },
  components = { { "CameraController", theCamera = ref "Camera", followOffset = { 0, 0.5 },
    xFollowSpeed = 6, yFollowSpeed = 4, normalZoom = 15.5, noPlayerZoom = 21,
    zoomChangeFactor = 0.04, zoomSpeed = 1.6 } },
  children = { { name = "Camera", tag = "MainCamera", components = { { "Camera", height = 42 } } } },
}

return function(arenas, settings)
  local own = ref "Match"
  local manager = {
    "Tamrel.GameManager", maps = {}, itemSpawner = own, controlsManager = own, pooler = ref "Pools",
    gameCam = ref(camera), respawnTime = 3, invulnerabilityDuration = 2, multiKillMessages = multikills,
    multikillDuration = 4,
    showEnemyHealth = true, deadZone = true, deadZoneOffset = -12, doCamShakesOnDamage = true,
    camShakeAmount = 0.6, camShakeDuration = 0.15, hardestBlow = hardest_blow(),
  }
  for i, arena in ipairs(arenas) do manager.maps[i] = ref(arena) end
  for name, value in pairs(settings or {}) do manager[name] = value end

  return {
    { name = "Match", components = {
      { "NetworkTemplates", anyone = { Fighter = fighter, Grenade = items.grenade },
        master = { WeaponPickup = items.weapon_pickup, PowerUpPickup = items.power_up_pickup } },
      manager,
      { "ItemSpawner", weaponSpawnTime = 10, powerUpSpawnTime = 12 },
      { "ControlsManager", moveStick = ref "Move stick", shootStick = ref "Shoot stick", shootingThreshold = 0.55,
        enableMoveStickJumping = true, jumpingYStart = 0.55, jumpingThreshold = 0.75 },
    } },
    { name = "Pools", components = { { "ObjectPooler", pools = pools } } },
    camera,
    arenas,
  }
end
