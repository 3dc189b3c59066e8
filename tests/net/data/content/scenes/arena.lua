local function networked(name, placed)
  return { name = name, components = { { "NetworkView", placed = placed }, { "Puppet" } } }
end

return {
  objects = {
    { name = "Manager", components = {
      { "NetworkTemplates", anyone = { Fighter = networked "Fighter" }, master = { Pickup = networked "Pickup" } },
      { "Witness" },
    } },
    { name = "OtherMap", active = false, children = { networked("OtherPad", true) } },
    networked("Pad", true),
    networked("Portal", true),
  },
}
