-- Every scene in build order. `number` gives a scene's build index by its name.
local order, number = {}, {}

local function add(name, file)
  number[name] = #order
  order[#order + 1] = { name = name, file = "scenes/" .. file .. ".lua" }
end

add("Logo", "logo")
add("Check", "check")
add("MainMenu", "main_menu")
add("LoadingScreen", "loading_screen")
add("Match", "match")
for mission = 1, 38 do
  add("Level" .. mission, ("story/level%02d"):format(mission))
end
for location, missions in ipairs { 15, 15, 10 } do
  for mission = 1, missions do
    add(("Survival%d_%d"):format(location, mission), ("survival/location%d_%02d"):format(location, mission))
  end
end
for _, mission in ipairs { 1, 4, 7, 11, 16, 21, 31 } do
  add("IntroLevel" .. mission, ("story/intro%02d"):format(mission))
end
add("Epilogue", "story/epilogue")

-- The build index by which a player comes to a scene: that of its intro, if it has one. A restart goes by `number`.
local way_in = {}
for name, index in pairs(number) do way_in[name] = number["Intro" .. name] or index end

return { order = order, number = number, way_in = way_in }
