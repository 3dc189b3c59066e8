-- A level has one figure for the player, and the hero loader dresses it as the chosen hero.
local figure = require "prefabs.figure"
local roster = require "prefabs.heroes.roster"

local nothing = "figure/faces/none"

--- The look to build that figure with: it has every part that an outfit can change.
local outfits = { mannequin = { face = "shades", headgear = "helmet", pack = "rucksack" } }

--- The loader and its entries, which dress the figures below `wearer`. `extra(number)` may add a component to each.
function outfits.loader(wearer, extra)
  local entries, players = {}, {}
  for number, hero in ipairs(roster) do
    local pictures = figure.pictures(hero.look)
    local outfit = { "Outfit", wearer = wearer, parts = {
      Head = pictures.head, Face = pictures.face or nothing, Headgear = pictures.headgear or nothing,
      Torso = pictures.torso, Pack = pictures.pack or nothing, Arm = pictures.arm, Forearm = pictures.forearm,
      Thigh = pictures.thigh, Shin = pictures.shin,
    } }
    entries[number] = { name = hero.name, active = false, components = { outfit, extra and extra(number) or false } }
    players[number] = ref(entries[number])
  end
  return { name = "Heroes", children = entries, components = { { "LoadCharacter", players = players } } }
end

return outfits
