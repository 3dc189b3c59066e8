-- The hero's animation controller: one layer for the legs and one for what the hands do.
local arsenal = require "prefabs.heroes.arsenal"
local figure = require "prefabs.figure"
local weapons = require "prefabs.heroes.weapons"

local clips, vary = figure.clips, figure.vary

local parameters = {
  Speed = "float", vSpeed = "float", ground = "bool", Backwards = "bool", Jump = "trigger", Die = "trigger",
  Gran = "bool", Knigts = "bool", Reloadknigts = "bool",
}

local legs = {
  start = "idle",
  states = {
    idle = { clip = clips.idle },
    run = { clip = vary(clips.run, {}, { { 0.01, "step" }, { 0.27, "step" } }) },
    back = { clip = vary(clips.back_away, {}, { { 0.01, "step" }, { 0.24, "step" } }) },
    jump = { clip = vary(clips.jump, {}, { { 0.01, "jump" } }) },
    fall = { clip = clips.fall },
    land = { clip = vary(clips.land, {}, { { 0.01, "land" } }) },
    dead = { clip = vary(clips.death, {}, { { 0.01, "die" } }) },
  },
  transitions = {
    { to = "dead", when = { "Die" } },
    { from = { "idle", "run", "back", "land", "fall" }, to = "jump", when = { "Jump" }, blend = 0.05 },
    { from = { "idle", "run", "back", "jump" }, to = "fall", when = { "not ground", { "vSpeed", "<", -1 } }, blend = 0.12 },
    { from = { "fall", "jump" }, to = "land", when = { "ground", { "vSpeed", "<", 8 } }, blend = 0.04 },
    { from = "land", to = "idle", atEnd = true },
    { from = { "idle", "land" }, to = "run", when = { { "Speed", ">", 0.1 } }, blend = 0.1 },
    { from = "run", to = "back", when = { "Backwards" }, blend = 0.1 },
    { from = "back", to = "run", when = { "not Backwards" }, blend = 0.1 },
    { from = "run", to = "idle", when = { { "Speed", "<", 0.1 } }, blend = 0.12 },
  },
}

local blink = { shown = { { 0, true }, { 0.04, false } } }
local flashes = {}
for _, gun in ipairs(weapons.guns) do
  flashes[weapons.name(gun.key) .. "/Flash"] = blink
  if arsenal[gun.key].hold == "twin" then flashes[weapons.name(gun.key) .. "/Flash2"] = blink end
end

local shoot = vary(clips.shoot, flashes)
-- The kick is over before the quickest heavy gun fires again, so it never spoils the aim.
local kick = vary(shoot, {
  Arms = { x = { { 0, -0.35 }, { 0.22, 0, "out" } }, rotation = { { 0, 0 }, { 0.05, 13, "out" }, { 0.22, 0 } } },
})
kick.length = 0.22

local hands = {
  start = "ready",
  states = {
    ready = {},
    shoot = { clip = shoot },
    kick = { clip = kick },
    reload = { clip = vary(clips.reload, { FarArm = false, SupportArm = clips.reload.tracks.FarArm }) },
    reload_pistol = { clip = vary(clips.reload, { FarArm = false, GuardArm = {
      rotation = { { 0, 0 }, { 0.15, -25 }, { 0.4, 45 }, { 0.7, 0 } },
    } }) },
    throw = { clip = clips.throw },
    stab = { clip = vary(clips.stab, { Cut = { shown = { { 0, false }, { 0.03, true }, { 0.15, false } } } }) },
    draw = { clip = { length = 0.14, tracks = { Arms = { x = { { 0, -0.4 }, { 0.14, 0, "out" } } } } } },
  },
  transitions = {},
}

local actions = { "shoot", "kick", "reload", "reload_pistol", "throw", "stab", "draw" }
local any_state = { "ready", table.unpack(actions) }

--- Each parameter is true for one frame, and starts its action afresh.
local function on(parameter, state)
  parameters[parameter] = "bool"
  table.insert(hands.transitions, { from = any_state, to = state, when = { parameter } })
end

on("Gran", "throw")
on("Knigts", "stab")
for _, gun in ipairs(weapons.guns) do on(gun.fires, gun.shot and "kick" or "shoot") end
for _, gun in ipairs(weapons.guns) do
  if gun.reloads and not parameters[gun.reloads] then
    on(gun.reloads, arsenal[gun.key].hold == "rifle" and "reload" or "reload_pistol")
  end
  on(gun.draws, "draw")
end
on("Reloadknigts", "draw")
table.insert(hands.transitions, { from = actions, to = "ready", atEnd = true })

return { parameters = parameters, layers = { legs, hands } }
