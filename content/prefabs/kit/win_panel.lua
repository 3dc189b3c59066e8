-- The panel of a mission that is won. It plays for the five seconds before the finish shows its buttons.
local arsenal = require "prefabs.heroes.arsenal"
local common = require "text.common"
local figure = require "prefabs.figure"
local outfits = require "prefabs.heroes.outfits"
local parts = require "prefabs.kit.parts"
local spoils = require "prefabs.menus.spoils"
local w = require "prefabs.widgets"
local words = require "text.missions"

local function pop(at) return { { 0, 0 }, { at, 0 }, { at + 0.4, 1, "back" } } end

local stamped = 3.1 -- when the mission is ticked off

local show = { length = 5, events = { { 0.8, "medal" }, { stamped, "stamp" } }, tracks = {
  Flash = { alpha = { { 0, 0.6 }, { 0.45, 0, "out" } } },
  Board = { scale = { { 0, 0.5 }, { 0.5, 1, "back" } } },
  Victor = { scale = pop(0.8) },
  Campaign = { alpha = { { 0, 0 }, { 2.2, 0 }, { 2.6, 1 } } },
  Stamp = { shown = { { 0, false }, { stamped - 0.25, true } },
    scale = { { stamped - 0.25, 2 }, { stamped, 1, "in" } } }, -- Any larger, and it covers its neighbours and the frame.
  Coming = { scale = pop(stamped + 0.7), optional = true },
} }

local turning = parts.playing(16, true, { rotation = { { 0, 0 }, { 16, -360, "linear" } } })
local cheering = figure.vary(figure.clips.idle, {
  Arms = { rotation = parts.swing(figure.clips.idle.length, 52, 66) },
})

local function confetti(x, colour)
  return { name = "Confetti", position = { x, 400 }, components = { { "Particles", picture = "effects/particles/chunk",
    rate = 9, burst = 10, duration = 5, area = { 40, 2 }, direction = -90, spread = 50, life = { 3, 4.5 },
    speed = { 5, 11 }, size = { 0.6, 1 }, rotation = { 0, 360 }, spin = { -300, 300 },
    colours = { colour, colour, colour, colour .. "00" } } } }
end

local function victor()
  local hero = figure.build(outfits.mannequin, { holds = arsenal.Compactxm8, clip = cheering, scale = 1.45 })
  local stand = { name = "Stand", position = { -10, -104 }, children = { hero } }
  return w.box {
    name = "Victor", at = { -270, 58 }, size = 260,
    w.image { name = "Rays", picture = "props/mission/rays", components = { turning } },
    w.image { name = "Podium", picture = "props/mission/podium", at = { 0, -116 } },
    stand, outfits.loader(ref(stand)),
  }
end

--- A pip for each mission of the chapter or location, with those up to this one ticked off.
local function campaign(mission)
  if not (mission.first <= mission.number and mission.number <= mission.last) then
    error(("the win panel ticks off mission %s, which is not among the missions %d to %d of its chapter or location")
      :format(mission.number, mission.first, mission.last), 0)
  end
  local pips = { name = "Campaign", at = { 0, -122 }, spacing = 8, components = { { "Group" } } }
  for number = mission.first, mission.last do
    local function face(name, tone, mark)
      return w.box { name = name, components = { w.frame("round", tone) }, mark }
    end
    local function tick() return w.icon { icon = "tick", size = 26, at = { 0, 2 } } end
    local label = w.label { text = tostring(number), font = 19, at = { 0, 2 } }
    table.insert(pips, w.box {
      name = "Pip", size = 42,
      number < mission.number and face("Done", "primary", tick()) or face("Open", "secondary", label),
      number == mission.number and face("Stamp", "gold", tick()) or false,
      number == mission.number + 1 and w.box { name = "Coming", components = { w.frame("round", "accent") },
        w.label { text = tostring(number), font = 19, at = { 0, 2 } } } or false,
    })
  end
  return w.row(pips)
end

local function button(name, fields)
  return w.button(parts.merge({ name = name, active = false, anchor = "bottom", size = { 256, 80 }, font = 28,
    components = { parts.playing(0.3, false, { scale = pop(0) }) } }, fields))
end

--- The hidden object "PanelWin". `mission` has `number`, `location`, `title` and `name`, and the `first` and `last`
--- numbers of its chapter or location. `calls` has those of the buttons: `restart`, `exit` and perhaps `next`.
return function(mission, calls)
  local function voice(name, sound) return { name = name, components = { { "SoundSource", sound = sound } } } end
  local left = calls.next and -272 or -136
  return w.dimmer {
    name = "PanelWin", active = false,
    components = { { "Animator", clip = show, events = {
      medal = { { call = "Play", on = ref "Cheer" } }, stamp = { { call = "Play", on = ref "Thud" } },
    } } },
    confetti(-200, "#ffd35a"), confetti(0, "#5fd6ff"), confetti(200, "#8fe565"),
    w.panel {
      name = "Board", title = words.complete, size = { 900, 560 }, at = { 0, -16 },
      victor(),
      w.label { text = mission.title, font = 26, colour = "gold", size = { 520, 36 }, at = { 140, 186 } },
      w.label { text = mission.name, font = 44, size = { 520, 60 }, at = { 140, 140 } },
      w.box { name = "Rewards", size = { 520, 150 }, at = { 140, 22 }, spoils.earnings(mission) },
      campaign(mission),
      button("Exit", { text = common.menu, icon = "home", tone = "secondary", at = { left, 40 },
        on_press = calls.exit }),
      button("Restart", { text = common.restart, icon = "restart", tone = "secondary", at = { left + 272, 40 },
        on_press = calls.restart }),
      calls.next and button("Next", { text = common.next, icon = "next", keys = "Return", at = { 272, 40 },
        on_press = calls.next }) or { name = "Next", active = false },
    },
    voice("Cheer", "ui/reward"), voice("Thud", "ui/unlock"),
    spoils.overlay(mission),
    w.image { name = "Flash", colour = "#ffffff" },
  }
end
