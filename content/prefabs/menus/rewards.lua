-- The daily rewards.
local screen = require "prefabs.menus.screen"
local w = require "prefabs.widgets"
local words = require "text.menu"

return w.dimmer {
  name = "MenuReward", active = false,
  w.panel { title = words.rewards, size = { 900, 500 }, screen.cross(screen.go "ExitReward") },
}
