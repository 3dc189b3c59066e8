-- The object that switches the main menu's panels. Each of its fields names the object of the same name.
local navigation = {
  "MenuButtons", myFx = ref "Navigation", click = "ui/tap",
  blockhero2 = ref "Hero2/Locked", linehero2 = ref "Hero2/Hint", hero2 = ref "Hero2/Owned",
  heroupdate2 = ref "Hero2/Upgrade",
  cg0 = ref "staticinfo", cg1 = ref "Panelarmguns", cg2 = ref "PanelKnightsguns", cg3 = ref "PanelOneguns/Cards",
  cg4 = ref "PanelTwoguns/Cards", cg5 = ref "Panelsckill", cg6 = ref "Paneloption", cg7 = ref "PanelHealthguns",
  cg8 = ref "Panelselectguns", cg9 = ref "Scrollselectlevel", cg10 = ref "Panelvoprosrubin", cg11 = ref "Scrollmonets",
  cg12 = ref "ScrollselectCustomGames", cg13 = ref "Panelvoprospvp", cg14 = ref "Panelemote",
}

local fields = [[
  Animscene Wait BackPlayers BackPlayers2 BackPlayers3 BackPlayers4
  Ferstmenu Firstbutton Selectheros Texnik RewardButton Monetsz Freerubins Option
  PlayersSelect staticinfo MenuReward Paneloption Podoption MenuController back3
  Scrollselectlevel ScrollLevel ScrollServivalLevel Panellevel
  MissionPanel1 MissionPanel2 MissionPanel3 MissionPanel4 MissionServival1 MissionServival2 MissionServival3
  Selectguns Panelselectguns Elseselectguns ImageOneguns ImageTwoguns
  Panelarmguns PanelKnightsguns PanelHealthguns PanelOneguns PanelTwoguns Panelsckill Panelemote
  TexUpdateGrenate TexUpdateHealth TexUpdateRockets TexUpdateMisspleRockets
  TexUpdatemedkit TexUpdaterocket TextUpdateShield TexUpdateMina TexUpdateNapalm
  TexUpdateDesertEagle TexUpdateRemington TexUpdateBenelly TexUpdateScorpioci
  TexUpdateMP5 TexUpdateASVAL TexUpdateAKMS TexUpdateSCAR TexUpdateM4a1 TexUpdateAK47
  Shopgold Vopsorrubin TextVoprosRubin Panelvoprosrubin Scrollmonets Monetsxtext
  ScrollPVPLevel PlayersSelect2 Vopsorpvp TextVoprosPVP TextWardrobe Panelvoprospvp ScrollselectCustomGames onemenu twomenu tremenu
]]
for field in fields:gmatch("%w+") do navigation[field] = ref(field) end

return { name = "Navigation", components = { { "SoundSource" }, navigation } }
