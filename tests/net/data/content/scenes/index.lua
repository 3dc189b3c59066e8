return { order = { { name = "Menu", file = "scenes/menu.lua" }, { name = "Arena", file = "scenes/arena.lua" } } }
