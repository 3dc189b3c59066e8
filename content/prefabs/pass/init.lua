-- The set pieces of chapter 3, which are used as the mission kit's helpers are.
local merge = require("prefabs.kit.parts").merge

local function part(name) return (require("prefabs.pass." .. name)) end

return merge(part "places", part "cableway", part "surprises", part "gunship")
