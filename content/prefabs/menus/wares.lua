-- What the shop sells, under the names of its handlers and fields. The prices here are only printed on the buttons:
-- the shop charges those of src/economy/catalogue.hpp.
local wares = {}

-- `gate` is the balance that it takes to buy, where that is more than the price.
local function coins(amount, gate) return { icon = "coin", amount = amount, gate = gate } end
local function rubies(amount, gate) return { icon = "ruby", amount = amount, gate = gate } end

-- A click of the bar of that kind, which is the shop's `progressBox` of that number. The fill of a step bar only
-- ever runs through its `span`.
local function upgrade(handler, price, kind, box, button, span)
  return { handler = handler, price = price, kind = kind, box = box, button = button, span = span }
end

local function gun(handler, price, buy, select, row, more)
  return { handler = handler, price = price, buy = buy, select = select, row = row, upgrade = more }
end

-- By the keys of prefabs.heroes.arsenal.
wares.guns = {
  DesertEagle = gun("ByDESERTEAGLE", coins(500), "byDesertEagle", "SelectDesertEagle", "UpdateDesertEagle",
    upgrade("ClickDESERTEAGLE", coins(70), "Updatedesert", 20, "UpdateBDesertEagle", { 0.12, 0.2 })),
  GOLDDesertEagle = gun("ByGoldEagle", rubies(150, 200), "byGoldEagle", "SelectGoldEagle"),
  Remington = gun("ByRemington", coins(700), "byRemington", "SelectRemington", "UpdateRemindton",
    upgrade("ClickREMINGTON", coins(70), "Updateremington", 21, "UpdateBRemindton", { 0.1, 0.22 })),
  Benelly = gun("ByBenelly", coins(300, 1500), "byBenelly", "SelectBenelly", "Updatebenelly",
    upgrade("ClickBENELLY", coins(70), "Updatebenelly", 22, "UpdateBbenelly", { 0.17, 0.26 })),
  Scorpion = gun("ByScorpion", coins(600), "byScopirpion", "SelectScorpion", "UpdateScorpions",
    upgrade("ClickUpdateScorpion", coins(100), "UpdateScorpion", 33, "UpdateBScorpion", { 0.39, 0.42 })),
  Mp5 = gun("ByMP5", coins(400), "byMP5", "SelectMP5", "UpdateMP5",
    upgrade("ClickMP5", coins(100), "UpdateMP5", 23, "UpdateBMP5", { 0.4, 0.46 })),
  Asval = gun("ByASVAL", coins(2000), "byAsval", "SelectAsval", "UpdateASVAL",
    upgrade("ClickAsval", coins(100), "Updateasval", 24, "UpdateBASVAL", { 0.21, 0.36 })),
  Akms = gun("ByAKMS", coins(3000), "byAkms", "SelectAkms", "UpdateAKMS",
    upgrade("ClickAkms", coins(100), "Updateakms", 25, "UpdateBAKMS", { 0.31, 0.36 })),
  Scar = gun("BySCAR", coins(4300), "byScar", "SelectScar", "UpdateSCAR",
    upgrade("ClickSCAR", coins(100), "UpdateScar", 26, "UpdateBSCAR", { 0.32, 0.36 })),
  M4a1 = gun("ByM4a1", coins(3800), "byM4a1", "SelectM4a1", "UpdateM4a1",
    upgrade("ClickM4a1", coins(100), "UpdateM4a1", 27, "UpdateBM4a1", { 0.3, 0.36 })),
  Ak74 = gun("ByAK47", coins(4000), "byAk74", "SelectAk74", "UpdateAK47",
    upgrade("ClickAK47", coins(100), "UpdateAK47", 28, "UpdateBAK47", { 0.5, 0.59 })),
  Minigun = gun("ByMINIGUN", coins(7000), "byMinigun", "SelectMinigun"),
  Uzi = gun("ByUzi", coins(500), "byUzi", "SelectUzi", "UpdateUzi",
    upgrade("ClickUpdateUsi", coins(100), "UpdateUzi", 32, "UpdateBUzi", { 0.5, 0.55 })),
}

-- In the order of the roster. `card` numbers the shop's fields for a hero who is for sale; a `mission` earns one.
wares.heroes = {
  { bar = "Plone", box = 6, early = upgrade("ClickPltwoGOLD2", coins(30), nil, nil, "Updateherogold2") },
  { bar = "Pltwo", box = 7, early = upgrade("ClickPltwoGOLD", coins(30), nil, nil, "Updateherogold"), link = true },
  { bar = "Pltre", box = 8, handler = "Ethan", price = rubies(350, 400), card = 2 },
  { bar = "Plfour", box = 9, handler = "Max", price = rubies(550), card = 1 },
  { bar = "Plfive", box = 10, mission = 10 },
  { bar = "Plsix", box = 11, handler = "Riley", price = rubies(600), card = 4 },
  { bar = "Plseven", box = 12, handler = "Logan", price = rubies(800), card = 3 },
  { bar = "Pleight", box = 13, handler = "Sam", price = rubies(750), card = 8 },
  { bar = "Plnine", box = 14, mission = 20 },
  { bar = "Plten", box = 15, handler = "Kurt", price = rubies(500), card = 5 },
  { bar = "Pleleven", box = 16, handler = "Hero11", price = rubies(350), card = 11 },
  { bar = "Pltwente", box = 17, handler = "Chris", price = rubies(900), card = 12 },
  { bar = "Plthirteen", box = 18, handler = "Mike", price = rubies(1100), card = 13 },
  { bar = "Plfourteen", box = 19, handler = "Charlie", price = rubies(650), card = 14 },
  { bar = "Plfivetean", box = 29, handler = "Nicolas", price = rubies(1400), card = 15 },
  { bar = "Plsexteans", box = 34, handler = "Scott", price = rubies(950), card = 16 },
  { bar = "Ploneseven", box = 38, handler = "Kane", price = rubies(1500), card = 17 },
  { bar = "Plvosemcin", box = 39, handler = "Robert", price = rubies(1450), card = 18 },
}
for number, hero in ipairs(wares.heroes) do
  hero.upgrade = upgrade("Click" .. hero.bar, rubies(5), hero.bar, hero.box, "update" .. number)
end

local function skill(kind, number, select, price)
  return {
    handler = kind, price = price, buy = "Objscill" .. number, select = select,
    upgrade = upgrade("Click" .. kind, coins(10), kind, number, "Objscill0" .. number),
  }
end

wares.skills = {
  rockets = skill("Rocket", 1, "SelectRockets", rubies(30)),
  medkit = skill("Medkit", 2),
  shield = skill("Shield", 3, "SelectShield", rubies(50)),
  mine = skill("Mina", 4, "SelectMina", rubies(20)),
  napalm = skill("Napalm", 5, "SelectNapalm", rubies(40)),
}

wares.items = {
  medkit = upgrade("ClickUpdateMedkit", coins(100), "UpdateMedkit", 30, nil, { 0.1, 0.4 }),
  rockets = upgrade("UPDATEHEROROCKET", coins(70), "Updaterockethero", 36, nil, { 0.1, 0.51 }),
  missiles = upgrade("UPDATEHEROMISSLEROCKET", coins(70), "Updatemisslerockethero", 37, nil, { 0.13, 0.61 }),
}
wares.grenades = upgrade("ClickUpdateGrenate", coins(150), "UpdateGrenate", 31, nil, { 0.1, 0.15 })
wares.car = upgrade("ClickCar1update", coins(130), "Car1update", 35, "car1")

wares.coin_packs = {
  { handler = "Gold2", price = rubies(170), button = "BGold2", coins = 5000, heap = "coins" },
  { handler = "Gold3", price = rubies(750), button = "BGold3", coins = 30000, heap = "sack" },
  { handler = "Gold4", price = rubies(2000), button = "BGold4", coins = 120000, heap = "chest" },
}
wares.coin_bonus = { handler = "MonetsX", price = rubies(30), button = "monetsx" }

-- The seven one-time prizes: the four chapters of the story, then the three survival locations. `mark` numbers the
-- first of the five fields of the shop that show that a prize is still to be won.
wares.prizes = {
  { mission = 10, rubies = 10, mark = 11, hero = 5, opens = "Location2" },
  { mission = 20, rubies = 20, mark = 21, hero = 9, opens = "Location3" },
  { mission = 30, rubies = 30, mark = 31, opens = "Location4" },
  { mission = 38, rubies = 100, mark = 41 },
  { location = 1, mission = 15, rubies = 30, mark = 46 },
  { location = 2, mission = 15, rubies = 30, mark = 51 },
  { location = 3, mission = 10, rubies = 30, mark = 56 },
}

return wares
