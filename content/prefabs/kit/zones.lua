-- Combat zones: the view is held and the hero fenced in until the key enemy falls.
local barriers = require "prefabs.kit.barriers"
local enemies = require "prefabs.enemies"
local key_enemy = require "prefabs.kit.key_enemy"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"

-- For each kind, the fields that it shows at each of its moments. A mission's group goes into a moment's first field.
-- `posts` are enemies of a set kind that the zone wakes itself, behind a `door` or on a `lift`, after being out of
-- harm's way for `shielded` seconds. `lasting` is hidden when the zone lets go.
local kinds = {
  AICANVAS = { "a1 a2 a3 a4" },
  AICANVAS0 = { "a3", "a1 a2", "a4 a6", "a7" },
  AICANVAS00 = { "a3", "a1 a2", "a4 a5" },
  AICANVAS2 = { "a1 a4 a5 a6 a7", "a2", "a3" },
  AICANVAS3 = { "a1 a2 Vert", "a3 a4", lasting = "helicopter" },
  AICANVAS4 = { "ai1 ai2 ai3 ai4", "CAR1 CAR2", "ai5 ai6", lasting = "texniksolder" },
  AICANVAS5 = { "ai1 ai2 ai3 Samolet", "Furg", "Furg2" },
  AICANVAS6 = { "CAR ai1 ai2 ai3 ai4", "Vert", "ai5 ai6", "ai7 ai8 ai9 ai10" },
  AICANVAS7 = { "a01 a02 a03", "Furg a1 a2 a3 a9 a11", "a4 a5 a6 a10", "a7 a8" },
  AICANVAS8 = { "a1 a2", "a3 a4", posts = {
    { "juggernaut", field = "Robot1", lift = "Elevator1", shielded = 4.5 },
    { "juggernaut", field = "Robot2", lift = "Elevator2", shielded = 5 },
  } },
  AICANVAS9 = { "a3 a4", "a1", "a5 a6", "a7", posts = {
    { "grenadier", field = "a8", door = "door3", shown_at = 0.2, shielded = 0.55 },
    { "grenadier", field = "a9", door = "door4", shown_at = 0.2, shielded = 0.55 },
    { "commando", field = "a10", door = "door1", shown_at = 1.4, shielded = 0.85 },
  } },
  AICANVAS10 = { "a1 a2", posts = {
    { "juggernaut", field = "a5", door = "door3", shielded = 0.75 },
    { "kneeling_grenadier", field = "a3", door = "door1", shielded = 0.75 },
    { "hook_fighter", field = "a4", door = "door2", shielded = 1.2 },
  } },
  AICANVAS11 = {
    "a1 a2 a3 a4", "Rocket1", "Rocket2", "Rocket3", "Rocket4", "ROKETNICA a5 a6", "a7 a8 a9 a10", "a11 a12 a13",
    "a14 a15", "a16 a17",
  },
  AICANVASFurg = { "Furg", "ai1 ai2 ai3 ai4" },
  AICANVASFurg2 = { "a1", "AI1 AI2 AI3 AI4", "Furg2 a2", "a3" },
  AICANVASFurg3 = { "Furg a11 a12", "Furg2", "a13", reserves = { "a4 a5", "a2 a3", "a6 a7", "a8 a9 a10" } },
}

local usual_width, widest_view, eye_level = 46, 66, 8.4
local lift_drop, lift_speed = 25, 8.5

--- The lift that brings a post's enemy down from above the view, or a stand-in for it.
local function lift(level, post, at, robot)
  local top = { at[1], at[2] + lift_drop }
  local mover, points = parts.mover("Goplatform4", lift_speed, top, { at[1], at[2] + 0.02 })
  mover.enabled, mover.robot = false, ref(robot)
  local platform = level.build.lift { at = top, width = 7, components = { mover } }
  return platform, { name = "Lift", active = false, children = { platform, points } }
end

--- Fills the fields of one post. Without an enemy for it, they get one that is never shown.
local function man(level, script, post, item, arena, on_entry)
  local robot, group
  if item then
    level:expect(item.helper == post[1], "this post is for a %s, not a %s", post[1], item.helper)
    local at = level:spot(item.options)
    group = level:group(item, { arena = arena }, { asleep = true, shielded = post.shielded,
      from = post.door and "doorway" or "above" })
    robot = level.foes[item].object
    if post.door then
      script[post.door] = ref(level:fix(level.build.door { at = at }))
      level:keep_bare(at[1], 6)
    end
  else
    robot = enemies[post[1]] { asleep = true, carried = true }
    group = { name = "Unmanned", active = false, children = { robot } }
    if post.door then script[post.door] = ref(level.spare) end
  end
  -- A zone shows the enemy itself, or takes it to be there already.
  script[post.field], robot.active = ref(robot), post.shown_at ~= nil
  if item then
    table.insert(on_entry, parts.when_shown({ { show = ref(group) } }, post.shown_at))
  end
  if not post.lift then return group end

  local platform, shaft = lift(level, post, item and level:spot(item.options) or { 0, 0 }, robot)
  script[post.lift] = ref(platform)
  shaft.active = true
  return parts.add(group, "children", shaft)
end

--- The moments of a kind as { script, fields } in order, and the scripts themselves.
local function timetable(name, kind)
  local zone, reserves = { name }, kind.reserves and { "AIFurgonON", enabled = false }
  local moments = {}
  for _, fields in ipairs(kind) do table.insert(moments, { zone, fields }) end
  for _, fields in ipairs(kind.reserves or {}) do table.insert(moments, { reserves, fields }) end
  return moments, zone, reserves
end

return piece.helper("combat_zone", "at width kind groups key posts lasting", function(level, o)
  local name, width, groups = o.kind or "AICANVAS", o.width or usual_width, o.groups or {}
  local kind = level:expect(kinds[name], "there is no zone '%s'", name)
  level:expect(o.key, "it needs a `key`, the enemy whose fall opens it")
  level:expect(not level.driven, "a car is not stopped by a zone: use a barrier")
  level:expect(o.at > level.start and width >= 36, "it must begin after the start, and be 36 wide or more")
  local middle = o.at + width / 2
  local arena = { left = o.at, right = o.at + width, floor = level:floor(middle),
    overhang = math.max(2, (widest_view - width) / 2) }

  local moments, script, reserves = timetable(name, kind)
  level:expect(#groups <= #moments, "%s has %d groups, not %d", name, #moments, #groups)
  level:expect(#(o.posts or {}) <= #(kind.posts or {}), "%s has %d posts", name, #(kind.posts or {}))
  local objects, on_entry = {}, {}
  for number, post in ipairs(kind.posts or {}) do
    table.insert(objects, man(level, script, post, (o.posts or {})[number], arena, on_entry))
  end
  for number, moment in ipairs(moments) do
    if number <= math.max(#groups, 1) then
      local function with_key()
        local listed = level:put(groups[number] or {})
        return { listed, number >= #groups and not level.foes[o.key] and level:put(o.key) }
      end
      table.insert(objects, level:group(with_key, { arena = arena }))
      moment[1][moment[2]:match "%S+"] = ref(objects[#objects])
    end
    parts.fill(moment[1], moment[2], ref(level.spare))
  end
  if reserves then parts.fill(reserves, "a0 a1", ref(level.spare)) end

  local lasting = level:group(o.lasting or {}, { arena = arena })
  local shut = { name = "Shut", active = false, children = {
    barriers.fence(level, arena.left), barriers.fence(level, arena.right), lasting,
    { name = "View", position = { middle, arena.floor + eye_level },
      components = { { "HeldView", width = width + 4 } } },
  } }
  script.notgo, script.slider = ref(shut), key_enemy(level, o.key, arena)
  if kind.lasting then script[kind.lasting] = ref(lasting) end

  local zone = level:area(arena.left + 3, { script, reserves or false }, width - 6)
  -- With its area off, stepping back and forth cannot start the fight a second time.
  shut.components = { parts.sound "world/gate", parts.when_shown {
    { switchOff = "BoxCollider", on = ref(zone) }, { show = ref(lasting) }, { hide = ref "Go" },
  } }
  local entered = { name = "Entered", active = false, components = { on_entry, {
    "WhenEmpty", slider = script.slider, calls = { { hide = ref "Go" }, { show = ref "Go" } },
  } } }
  parts.add(shut, "components", parts.when_shown { { show = ref(entered) } })
  return { name = "CombatZone", children = { zone, shut, entered, objects } }
end)
