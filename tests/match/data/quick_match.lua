-- Goes straight into a quick match with bots: `playtest run tests/match/data/quick_match.lua --seed N --seconds 30`.
local connector = require "prefabs.match.connector"

return { objects = { { name = "Lobby", components = {
  connector { startCreatingBotsAfter = 0, minBotCreationTime = 0, maxBotCreationTime = 0 },
  { "WhenShown", calls = { { call = "FindMatch" } } },
} } } }
