-- A survival mission: an arena to hold against timed waves, until their leader falls.
local banners = require "prefabs.kit.banners"
local barriers = require "prefabs.kit.barriers"
local effects = require "prefabs.effects"
local key_enemy = require "prefabs.kit.key_enemy"
local parts = require "prefabs.kit.parts"
local piece = require "prefabs.kit.piece"
local player = require "prefabs.player"
local screens = require "prefabs.kit.screens"
local text = require "text"
local words = require "text.missions"
local world = require "prefabs.kit.world"

local missions_at = { 15, 15, 10 }
local camera_margin = 17 -- from a fence to the camera's limit: the narrowest view then just shows the fence
local overhang = 16      -- how far past a fence the widest view shows
local opening_delay = 2

local function numbered(first, last, prefix)
  local fields = {}
  for number = first, last do fields[#fields + 1] = (prefix or "ai") .. number end
  return table.concat(fields, " ")
end

-- The fields of each wave script, in the order in which they are shown.
local waves = {
  SLevel1 = numbered(2, 6), SLevel4 = "ai01 ai02 " .. numbered(1, 5), SLevel19 = numbered(0, 6),
}
for count, numbers in pairs {
  [3] = { 15, 18, 1011 }, [4] = { 5, 17, 21, 22, 23 }, [5] = { 12, 13, 14, 16, 25, 26, 1012, 1013, 1014, 1015 },
  [6] = { 2, 3, 6, 7, 11, 20 }, [7] = { 9 }, [8] = { 8, 10 },
} do
  for _, number in ipairs(numbers) do waves["SLevel" .. number] = numbered(1, count) end
end

local checked = piece.helper("survival", world.options .. " location layout wave opening groups leader early")

--- A warning light on each fence post, for the one wave script that starts it.
local function alarm(level, arena)
  local function lamp(name, x)
    return effects.glow { name = name, at = level:spot { at = x, up = 2 }, colour = "#ff9d2e", size = 4,
      active = false }
  end
  local blink = { shown = { { 0, false }, { 0.1, true }, { 0.5, false } } }
  return { name = "Alarm", children = { lamp("Left", arena.left), lamp("Right", arena.right) }, components = {
    { "Animator", enabled = false, clip = { length = 0.9, loop = true, tracks = { Left = blink, Right = blink } } },
  } }
end

--- The wave script's object, which holds all the enemies, and the banners that its groups show.
local function assault(level, page, arena)
  local fields = piece.words(level:expect(waves[page.wave], "there is no wave script '%s'", page.wave))
  level:expect(#page.groups == #fields, "%s has %d groups, not %d", page.wave, #fields, #page.groups)
  local script, groups, plates = { page.wave }, {}, {}
  local warning = banners.card(words.leader_coming, words.take_the_leader,
    { name = "Warning", active = false, colour = "bad", sound = "arena/countdown" })
  for number, field in ipairs(fields) do
    local last = number == #fields
    table.insert(level.building, "group " .. number)
    groups[number] = level:group(function()
      local listed = level:put(page.groups[number])
      return { listed, last and not level.foes[page.leader] and level:put(page.leader) }
    end, { arena = arena })
    table.remove(level.building)
    level:expect(last or not level.foes[page.leader], "the leader comes with the last group")
    plates[number] = banners.wave(text.format(words.wave, number, #fields), last)
    groups[number].components = { parts.when_shown {
      { show = ref(plates[number]) }, number > 1 and { hide = ref(plates[number - 1]) },
      last and { show = ref(warning) },
    } }
    script[field] = ref(groups[number])
  end

  local opening = level:group(page.opening or {}, { arena = arena })
  local early = level:group(page.early or {}, { arena = arena })
  local starter = { name = "Opening", active = false, components = {
    { "onenemy", ai1 = ref(opening), ai2 = ref(early), ai3 = ref(level.spare) },
  } }
  local lamps = page.wave == "SLevel18" and alarm(level, arena)
  script.plafon = lamps and ref(lamps) or nil
  script.ai01 = page.wave == "SLevel2" and ref(level.spare) or page.wave == "SLevel3" and ref(early) or script.ai01
  return { name = "Waves", children = { groups, opening, early, starter, lamps }, components = {
    script, parts.when_shown({ { show = ref(starter) } }, opening_delay),
  } }, { plates, warning }
end

--- The page with its `layout` worked in: the layout's pieces and landmarks come first, and its other options hold
--- where the page has none.
local function laid_out(page)
  local layout = page.layout or {}
  local whole = parts.merge(layout, page, { landmarks = {} })
  for _, source in ipairs { layout, page } do
    for _, landmark in ipairs(source.landmarks or {}) do table.insert(whole.landmarks, landmark) end
  end
  return whole, { piece.listed(layout), piece.listed(page) }
end

return function(given)
  checked(given)
  local page, pieces = laid_out(given)
  assert(missions_at[page.location] and page.groups and page.leader, "survival needs a location, groups and a leader")
  local level = world.begin(page, function(land) return land.length / 2 end)
  local refs, length = level.refs, level.land.length
  level:expect(length >= 44, "an arena is 44 long or more")
  local arena = { left = 0, right = length, floor = level:floor(level.start), overhang = overhang, roamed = true }

  local objects = level:put(pieces)
  local attackers, plates = assault(level, page, arena)
  local referee = parts.fill({
    "Proverkaslide", slider = key_enemy(level, page.leader, arena), slider2 = refs.health_bar, ai = ref(attackers),
    panelwin = refs.win_panel, Buttons = refs.buttons, Joistik = refs.joysticks, p1 = refs.hero,
    Next = refs.next, Restart = refs.restart, Exit = refs.exit,
  }, numbered(2, 16, "p"), ref(level.spare))
  table.insert(objects, {
    attackers, barriers.beam(level, 0), barriers.beam(level, length), { name = "Referee", components = { referee } },
  })
  for _, x in ipairs { 1, length - 1 } do level.route:check(level.start, x) end

  local function title(number) return text.format(words.survival, page.location, number) end
  local function scene(number) return ("Survival%d_%d"):format(page.location, number) end
  local number, last = page.number, missions_at[page.location]
  level:expect(math.type(number) == "integer" and number >= 1 and number <= last,
    "location %d has survival missions 1 to %d, and `number = %s` is none of them", page.location, last,
    tostring(number))
  return { objects = {
    world.finish(level, page, objects),
    player.survivor(parts.merge(world.player(level, page), { limits = { camera_margin, length - camera_margin } })),
    screens.build {
      number = number, location = page.location, name = page.name, title = title(number), scene = scene(number),
      first = 1, last = last, next_scene = number < last and scene(number + 1), next_title = title(number + 1),
      banners = plates,
    },
  } }
end
