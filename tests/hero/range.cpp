/*
 * Builds a small Lua world around a bare hero or car and drives it through virtual buttons, so
 * that a test can lay out a scene in a line and read what comes of it. The Lua helpers and the
 * test's own objects are joined into one chunk and loaded by set, which has to come first. After
 * that a test presses or holds buttons, lets frames pass, and looks objects up by name or counts
 * copies in the stage's log of spawns.
 */
#include "hero/range.hpp"

namespace cinder::hero {
namespace {

// A row of guns must have 11 words, so a dash fills an empty last column. For Scorpion, rig 1
// takes TwoUziFire and rig 2 TwoUziFire0; switch.gun8, switch.Uzi and health.Uzito point at the
// gun, switch.Scorpion at "Draw Scorpion" and switch.SelectScorpion at "Take Scorpion". With a
// dash the gun's report field is a sound name, otherwise it is the "firing" object, with an
// interval of 0.09 s. In rig 2 control, health and switch are one table, so a field set through
// one is set for all three.
constexpr std::string_view prefabs = R"lua(
local function hidden(name) return { name = name, active = false } end
local function with(name, ...) return { name = name, components = { ... } } end
local function button(name) return with(name, { "Rect" }, { "Button" }, { "Image", catchesTouches = true }) end
local function loose(name) return with(name, { "Body", gravityScale = 0 }, { "Lifetime", seconds = 0.1 }) end
local function sprite() return { "Sprite", picture = "weapons/shots/grenade" } end
local function source(enabled) return { "SoundSource", sound = "hero/throw", enabled = enabled } end
--- Points each of the fields at the object of the same name.
local function namesakes(script, fields)
  for field in fields:gmatch "%S+" do script[field] = ref(field) end
  return script
end
local function objects(names, active)
  local list = {}
  for name in names:gmatch "%S+" do table.insert(list, { name = name, active = active }) end
  return list
end

local function zone(tag, x, y)
  return { name = tag, tag = tag, active = false, position = { x or 0, y or 1 },
    components = { { "BoxCollider", size = { 2, 1 }, trigger = true } } }
end
local function block(tag, x, y)
  return { name = tag, tag = tag, active = false, position = { x or 0.98, y or 1 },
    components = { { "BoxCollider", size = { 1, 1 }, friction = 0 } } }
end

local range = {
  { name = "Ground", layer = "Ground", components = { { "EdgeCollider", points = { { -500, 0 }, { 500, 0 } } } } },
  { name = "Camera", tag = "MainCamera", components = { { "Camera1" }, { "ShakeOn" }, source() } },
  { name = "Display", components = { { "Canvas" } }, children = {
    with("Bar", { "Bar" }), with("h1", { "Image" }), with("h2", { "Image" }), with("patron", { "Text" }),
    with("Gran", { "Text" }), { name = "joystickThumb", position = { 5, 7 } },
    button "buttonmedic", button "buttonrocket", button "buttonmissllrocket", button "buttonnapalm",
    objects "Buttons joistick grsprite arrow", objects("PanelLose Restart Exit ADS", false),
  } },
}

local function mortal(script)
  script.slider = ref "Bar"
  return namesakes(script, "h1 h2 buttonmedic Buttons joistick PanelLose Restart Exit")
end

local function launch_points(script, count)
  local points = {}
  for i = 1, count do
    points[i], script["Rocket" .. i] = { name = "Rocket" .. i, position = { 0, 10 * i } }, ref("Rocket" .. i)
  end
  return points
end

local function animator(bools, triggers)
  local parameters = {}
  for name in bools:gmatch "%S+" do parameters[name] = "bool" end
  for name in (triggers or ""):gmatch "%S+" do parameters[name] = "trigger" end
  return { "Animator", controller = { parameters = parameters, layers = { { start = "idle", states = { idle = {} } } } } }
end

-- Input, both kinds, the gun's own two fields, the switch's four, and the health's.
local guns = [[
P2000 TwoPistolFire TwoPistolFire01 twopistol Pistol2Shoot gun001 Pistoltwo P2000 P2000 Pistol -
DesertEagle TwoPistolFire2 TwoPistolFire02 move_L_shoulder Pistol2Shoot gun01 Eagle DesertEagle DesertEagle Eagle -
FiveSeven TwoPistolFire3 TwoPistolFire03 move_L_shoulder Pistol3Shoot gun13 FiveSevens FiveSeven FiveSeven Pistol2 -
Remington ShotgunFire ShotgunFire1 armShotgan ShotgunShoot gun5 Shotgun Remington Remington Shotgun -
Benelly ShotgunFire01 ShotgunFire2 armShotgan ShotgunShoot gun6 Shotgun2 Bennely Bennely Shotgun2 -
Scorpion TwoUziFire TwoUziFire0 armUzitwo Uzi2Shoot gun8 Uzi Scorpion Scorpion Uzito Uzi2Shoot
Compactxm8 M15 M150 armM15 M15Shoot gun1 M15 Compactxm8 Compactxm8 M15 M15Shoot
Mp5 Mp5Fire Mp5Fire0 armMP5 MP5Shoot gun9 MP5 Mp5 Mp5 MP5 MP5Shoot
Asval SniperFire SniperFire0 armSniper AsvalShoot gun7 Sniper Asval Asval Sniper AsvalShoot
Akms AK47Fire1 AK47Fire02 armAK47 AK47Shoot gun3 AK2 Akms Akms AK247 AK247Shoot
Scar Scar Scar0 armScar ScarShoot gun10 Scar Scara Scar Scars ScarShoot
M4a1 M16Fire M16Fire0 armM16 M16Shoot gun4 M16 M4a1 M4a1 M16 M16Shoot
Ak74 AK47Fire AK47Fire01 armAK47 AK47Shoot gun2 AK47 Ak74 Ak74 AK47 AK47Shoot
Minigun Minigun Minigun0 armMinigun ScarShoot gun11 Minigun Miniguna Minigun Mini MiniShoot
Uzi Usis Usis0 armuzi UZIShoot gun12 Uziz Uzii Uzi Uzi UziShoot]]

local function held(script)
  script.anim, script.move_R_shoulder = ref "Hero", ref "Knife"
  return namesakes(script, "Uparm forearm hand Uparm2 forearm2 move_L_shoulder GRANATA")
end

local function arsenal(rig, switch, health)
  local list = {}
  for line in guns:gmatch "[^\n]+" do
    local key, kind, copy, arm, report, script, object, slot_button, take, alive, silenced =
      line:match(("(%S+) ?"):rep(11))
    local gun = namesakes(held { rig == 1 and kind or copy, player = ref "Hero", Bullet = loose "Shot",
      shell = loose "Shell", shellExtractor = ref "Shooter", [arm] = ref "Arm" }, "Shooter patron move_L_shoulder")
    if silenced == "-" then
      gun[report] = "guns/scar"
    else
      gun[report], gun.time, health[silenced] = ref(key .. " firing"), 0.09, ref(key .. " firing")
    end
    if key == "P2000" or key == "Scorpion" then
      gun.Shooter2, gun.Bullet2, gun.shellExtractor2, gun.shell2 = gun.Shooter, gun.Bullet, gun.Shooter, gun.shell
    end
    if key == "DesertEagle" then gun.Gold = ref "GoldDesert" end
    switch[script], switch[object], health[alive] = ref(key), ref(key), ref(key)
    switch[slot_button], switch["Select" .. take] = ref("Draw " .. key), ref("Take " .. key)
    table.insert(list, { { name = key, active = false, components = { gun, source() } },
      hidden(key .. " firing"), hidden("Draw " .. key), hidden("Take " .. key) })
  end
  switch.MoveR, switch.SoundSelect, health.Knite = ref "Knife", loose "Click", ref "Knife"
  namesakes(switch, "Desert GoldDesert GoldDesertEagle")
  local knife = held { rig == 1 and "Knigt" or "Knigt0", time = 0.3, patron = rig == 1 and ref "patron" or nil }
  return { list, { name = "Knife", active = false, components = { knife } }, with("Desert", sprite()),
    objects("GoldDesert GoldDesertEagle Arm Uparm forearm hand Uparm2 forearm2 move_L_shoulder GRANATA", false) }
end

local function hero(rig, extra)
  local single = rig == 2
  local control = namesakes({ single and "PlayerControl0" or "PlayerControl", groundCheck = ref "Hero",
    groundRadius = 0.2, Bullet = loose "Grenade", Gran1 = "hero/throw", armScar = ref "Arm" },
    "Shooter Gran GRANATA ruka1 ruka2 grsprite")
  local health, switch = single and control or { "HealthBar" }, single and control or { "SelectWeapons" }
  namesakes(mortal(health), "Rotation Dead")
  health.effects, health[single and "Shooter2" or "Shooter"] = { name = "Healing" }, ref "Shooter"
  local children = {
    arsenal(rig, switch, single and {} or health), with("ruka1", sprite()), hidden "ruka2", with("Dead", source(false)),
    { name = "Follow point", tag = "Position" },
    { name = "Rotation", children = { { name = "Shooter", position = { 1, 0 }, rotation = 8 } }, components = {
      { single and "Rotationgun0" or "Rotationgun", obj = ref "Hero", joystickThumb = ref "joystickThumb" },
    } },
  }
  if not single then
    health.anim, health.PlayerControl = ref "Hero", ref "Hero"
    control.Rockets, control.MissleRocketss, control.shootVelocity2 = loose "Rocket", loose "Missile", 10
    table.insert(children, launch_points(namesakes(control, "buttonrocket buttonmissllrocket"), 7))
  end
  return { name = "Hero", tag = "Player", layer = "Hero", scale = 1.02, children = children, components = {
    { "Body", fixedRotation = true }, { "BoxCollider", size = { 1, 2 }, offset = { 0, 1 }, friction = 0 }, source(),
    animator("ground Gran Scar SelectScar ReloadCompactxm8 Knigts", "Die Jump"),
    single and control or { control, health, switch }, extra or false,
  } }
end

local function car()
  local function wheel(name, axle, x)
    return { with(axle, { "WheelJoint", wheel = ref(name) }), { name = name, position = { x, -0.5 },
      components = { { "Body" }, { "CircleCollider", radius = 0.5, friction = 3 } } } }
  end
  local control = namesakes({ "CarController", anim = ref "Jeep", target = ref "Jeep", speedB = -300, torqueF = 200,
    torqueB = 200, Rockets = loose "Rocket", Napalms = loose "Napalm", shootVelocity = 10 },
    "frontwheel backwheel arrow buttonrocket buttonnapalm GrizeGo GrizeZad Cargo")
  local health = namesakes(mortal { "CARHealth", speeds = ref "Jeep", target = ref "Jeep" },
    "Vehic wheel1 wheel2 Car root anim_collarbone Check Smoke Nuke DeadCAR ADS")
  local gun = namesakes({ "FireScript2D", zRotate = ref "Gun", Shooter = ref "Gun", shellExtractor = ref "Gun",
    anim = ref "Jeep", bullet = loose "Shot", shell = loose "Shell", fireRate = 0.09 }, "soundpulemet joystickThumb patron")
  local icons = {}
  for i = 1, 13 do icons[i], gun["panton" .. i] = { name = "panton" .. i }, ref("panton" .. i) end
  return { name = "Jeep", tag = "Player2", layer = "Hero", position = { 0, 1 },
    components = {
      { "Body", mass = 4, fixedRotation = true }, { "BoxCollider", size = { 1, 0.6 } }, animator "ground",
      control, health, { "UpdateCar1", obj = ref "Jeep" },
    },
    children = {
      wheel("wheel1", "frontwheel", 3), wheel("wheel2", "backwheel", -3), launch_points(control, 3), with("Gun", gun),
      icons, with("DeadCAR", source(false)), objects "Vehic Car root anim_collarbone",
      objects("GrizeGo GrizeZad Cargo Check Smoke Nuke soundpulemet", false),
    } }
end
)lua";

} // namespace

// The text is a list of Lua expressions with commas between them, so one call can add several
// objects: hero(1) ends the chunk with return { objects = { range, hero(1) } }. Loaded as a chunk
// of its own it could not name the helpers, which are locals.
void Range::set(std::string_view objects) {
    // The helpers go in as an argument, not as part of the format, because fmt would take their
    // braces for fields. The doubled braces here come out single.
    loadLua(fmt::format("{} return {{ objects = {{ range, {} }} }}", prefabs, objects));
    frames(5);
}

// Each button goes down and up before the frame runs, so the press counts only because the inputs
// keep it until then. Buttons given together reach the scripts in the same frame, which lets a
// test find out which of them a script obeys. A button that was being held is up afterwards.
void Range::press(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        hold(button);
        hold(button, false);
    }
    frames(1);
}

void Range::flash(std::string_view object) {
    (*this)[object].show();
    // A plain frame would not do: at 60 frames and 50 steps a second some frames hold no physics
    // step, and a trigger shown for one of those would touch nothing.
    world.advance(Clock::fixedStep);
    (*this)[object].hide();
    frames(1);
}

// Compares the log of spawns before and after each frame and reads the newcomers off the end of
// the root's children. New copies must therefore be direct children of the root, have a Body and
// outlive the frame that made them.
std::vector<Range::Copy> Range::watch(std::string_view name, double seconds) {
    std::vector<Copy> seen;
    // Copies spawned earlier are in this count and so are not returned. The log also counts those
    // destroyed since, so their going does not upset it.
    std::size_t counted = copies(name);
    // Rounding keeps a quotient just short of a whole number from losing a frame: at 60 frames a
    // second, 0.1 s gives 6 even if the division yields 5.9999.
    for (int frame = 0; frame < std::lround(seconds / frameTime); ++frame) {
        frames(1);
        std::vector<Object*> named;
        // The newest children stand last. The list is gathered anew after each frame, as older
        // copies may have been destroyed in it.
        for (const auto& object : world.root().children())
            if (object->name() == name)
                named.push_back(object.get());
        for (const std::size_t now = copies(name); counted < now; ++counted) {
            // With 3 counted, 5 in the log and 4 still alive, the first pass takes index 4 - 2 = 2
            // and the second 4 - 1 = 3, so the older newcomer is returned first.
            const Object& copy = *named[named.size() - (now - counted)];
            // The time is that of the frame's start, so a copy made in the first frame has time 0,
            // while its place and velocity are read once that frame is over.
            seen.push_back({frame * frameTime, copy.position(), copy.get<Body>().velocity(), copy.scale()});
        }
    }
    return seen;
}

} // namespace cinder::hero
