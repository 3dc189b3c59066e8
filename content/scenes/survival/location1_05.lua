-- Knee Deep: the trench keeps bullets off, so they bring grenades, hooks and at last a mortar.
local kit = require "prefabs.kit"
local outpost = require "prefabs.survival.outpost"
local foes, after = kit.foes, kit.after
local trench, west, east = outpost.trench, outpost.west, outpost.east

return kit.survival {
  location = 1, number = 5, theme = kit.themes.outpost.storm, layout = trench.layout,
  name = { "Knee Deep", "По колено", "Hasta las rodillas", "Knietief", "Até os joelhos" },
  kit.gun { "Compactxm8", at = 48 }, kit.dynamite_box(12), kit.dynamite_box(52),

  wave = "SLevel13", leader = foes.mortar_pickup { at = 54, from = "right" },
  opening = { foes.grenadier { at = 49, from = "below" }, east { foes.commando() }, west { foes.hook_fighter() },
    after { delay = 4, foes.para_grenadier(15), east { foes.hook_fighter() } } },
  groups = {
    { kit.van { at = 53, kind = "GoFurg02", foes.grenadier(), foes.hook_fighter(), foes.grenadier(), foes.commando() },
      west { foes.hook_fighter(), foes.grenadier() } },
    -- Sappers have tunnelled up to the parapets.
    { foes.kneeling_grenadier { at = 12, from = "below" }, foes.hook_fighter { at = 18, from = "below" },
      foes.hook_fighter { at = 46, from = "below" }, west { foes.commando() }, east { foes.grenadier() } },
    { kit.van { at = 11, from = "left", foes.grenadier(), foes.flamer(), foes.grenadier() },
      foes.para_grenadier(49), east { foes.hook_fighter(), foes.hook_fighter(), foes.commando() } },
    { foes.kneeling_grenadier { at = 52, from = "below" }, foes.flamer { at = 45, from = "below" },
      foes.para_grenadier(15), west { foes.hook_fighter(), foes.hook_fighter(), foes.grenadier() } },
    { foes.hook_fighter { at = 20, from = "below" }, foes.hook_fighter { at = 44, from = "below" },
      foes.para_grenadier(14), foes.para_grenadier(48), west { foes.flamer(), foes.commando() },
      east { foes.hook_fighter(), foes.commando() } },
  },
}
