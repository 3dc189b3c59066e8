-- The way back from a match.
local brand = require "prefabs.menus.brand"
local loading = require "prefabs.menus.loading"
local w = require "prefabs.widgets"

return { objects = { w.canvas {
  name = "Loading",
  components = { { "Bar", fill = ref "Progress" }, { "LoadingScreenManager", loadingBar = ref "Loading" } },
  loading.picture(), brand.logo { at = { 0, 180 }, scale = 0.9 },
} } }
