return { objects = { { name = "Menu", components = { { "Witness" } } } } }
