-- The menu's `Connector` component, with any further `fields`: the objects that it shows and hides.
local arenas = require "prefabs.match.arenas.list"

return function(fields)
  local connector = {
    "Connector", gameSceneName = "Match", requiredPlayers = 4, maps = {},
    createBots = true, startCreatingBotsAfter = 2, minBotCreationTime = 0.6, maxBotCreationTime = 1.6,
    botPrefixes = { "Cobra", "Rook", "Ember", "Jackal", "Nomad", "Flint", "Hornet", "Dusty", "Maverick", "Pike" },
  }
  for i, arena in ipairs(arenas) do connector.maps[i] = arena.name end
  for name, value in pairs(fields or {}) do connector[name] = value end
  return connector
end
