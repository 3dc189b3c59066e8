-- The mission kit: docs/missions.md says how to write a mission with it.
local merge = require("prefabs.kit.parts").merge

local function part(name) return (require("prefabs.kit." .. name)) end

local barriers, props = part "barriers", part("props").helpers

local kit = merge(
  part "furniture", part "triggers", part "vans", part "journeys", part "hazards", part "strikes", part "decor", props,
  {
    mission = part "mission", survival = part "survival", finish = part "finish", combat_zone = part "zones",
    barrier = barriers.barrier, gate = barriers.gate, lift = part "lifts",
    foes = part "foes", ground = part "ground", themes = require "prefabs.themes",
  })

return setmetatable(kit, { __index = function(_, name) error(("the kit has no '%s'"):format(name), 2) end })
