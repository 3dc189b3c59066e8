-- A firing range: every gun in a row, a step to mount, a pit to jump, and hidden enemies for a test to show.
local arsenal = require "prefabs.heroes.arsenal"
local backdrop = require "prefabs.kit.backdrop"
local enemies = require "prefabs.enemies"
local ground = require "prefabs.kit.ground"
local pickups = require "prefabs.pickups"
local player = require "prefabs.player"
local terrain = require "prefabs.kit.terrain"

local theme = require("prefabs.themes").old_town.dusk
local land = ground.lay { ground.flat(170), ground.step_up(4), ground.flat(30), ground.pit(8), ground.flat(30) }
local guns = {}
for _, slot in ipairs { arsenal.first_slot, arsenal.second_slot } do
  for _, gun in ipairs(slot) do
    if gun.tag then table.insert(guns, pickups.gun(gun.key, { 20 + 9 * #guns, 0 })) end
  end
end

return { objects = {
  backdrop(theme, land, 4), terrain(theme, land), guns, pickups.grenades { 14, 0 }, player.on_foot { at = { 5, 0 } },
  enemies.rifleman { name = "Target", at = { 25, 0 }, active = false, asleep = true },
  enemies.heavy_gunner { name = "Gunner", at = { 22, 0 }, active = false },
} }
