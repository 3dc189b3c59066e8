-- The eighteen heroes in the order of their saved index: a name, and a look for prefabs.figure.
-- `figure.build(roster[3].look, { holds = arsenal.Scar, clip = figure.clips.idle })` is a showcase figure.
local fair, tan, brown, dark = "#f3c6a0", "#d79a68", "#b0724a", "#84543a"
local black, blond, ginger, grey = "#2c2630", "#e2b84e", "#c2582a", "#c9c6c4"

local function hero(name, look) return { name = name, look = look } end

return {
  hero("Ash", { headgear = "helmet", pack = "rucksack" }),
  hero("Vera", { head = "fine", headgear = "ponytail", torso = "slim", arms = "bare", hair = ginger, skin = fair,
    cloth = "#5f9a6a", trousers = "#4d6b58" }),
  hero("Ethan", { head = "grin", face = "shades", headgear = "cap", pack = "radio", cloth = "#b9a26a",
    hat = "#6f8f4a", gear = "#5d6a40", skin = tan }),
  hero("Max", { headgear = "bandana", face = "war_paint", torso = "singlet", arms = "bare", pack = "rockets",
    hair = black, skin = tan, cloth = "#4d7a44", trousers = "#7d7a4a" }),
  hero("Bruno", { head = "moustached", headgear = "beret", torso = "jacket", cloth = "#7c8a52", hat = "#2f8a5a",
    hair = black, trousers = "#5a6644" }),
  hero("Riley", { head = "fine", headgear = "beanie", torso = "slim", pack = "medic", cloth = "#58a89a",
    gear = "#dcdcd2", trousers = "#3f6a6a", skin = brown }),
  hero("Logan", { head = "bearded", headgear = "bush_hat", pack = "rucksack", arms = "bare", cloth = "#8a9448",
    gear = "#7a5a36", trousers = "#a08c58" }),
  hero("Sam", { head = "grin", headgear = "afro", torso = "singlet", arms = "bare", pack = "radio", skin = dark,
    hair = black, cloth = "#e2c044", trousers = "#5f8444" }),
  hero("Yuri", { head = "bearded", headgear = "fur_hat", torso = "coat", cloth = "#c4d6d2", hat = "#5a8a6e",
    trousers = "#5a8a6e", hair = blond, skin = fair }),
  hero("Kurt", { headgear = "mohawk", face = "eye_patch", torso = "jacket", arms = "armoured", pack = "tanks",
    hair = "#7dd64a", cloth = "#5a4a3c", gear = "#5d8a6a", trousers = "#4f6e48" }),
  hero("Wren", { head = "fine", headgear = "hood", face = "scarf", torso = "poncho", cloth = "#4f8a48",
    trousers = "#6a5c3c", skin = tan }),
  hero("Chris", { headgear = "night_helmet", head = "bearded", pack = "radio", legs = "armoured", cloth = "#3f7a72",
    gear = "#35565a", hair = ginger }),
  hero("Mike", { head = "grin", headgear = "flight_helmet", torso = "jacket", pack = "tanks", cloth = "#6a9a5a",
    hat = "#eceae2", skin = brown }),
  hero("Charlie", { head = "moustached", headgear = "stetson", torso = "poncho", cloth = "#4a9a86", hat = "#9a6a3c",
    trousers = "#46608a", hair = blond }),
  hero("Nicolas", { headgear = "topknot", face = "scarf", torso = "slim", arms = "armoured", pack = "blade",
    hair = black, skin = fair, cloth = "#2f6a5e", gear = "#3f8f7a" }),
  hero("Scott", { head = "moustached", headgear = "peaked_cap", torso = "coat", pack = "cape", cloth = "#3f6e48",
    trousers = "#d8d2b8", hair = grey }),
  hero("Kane", { head = "masked", headgear = "visor_helmet", torso = "armour", arms = "armoured", legs = "armoured",
    pack = "reactor", cloth = "#8fb8b0", gear = "#cfe0da", accent = "#2fd6ff" }),
  hero("Robert", { head = "bearded", headgear = "horned_helmet", torso = "armour", arms = "armoured",
    legs = "armoured", pack = "cape", cloth = "#7a8f6a", gear = "#c29a3c", hair = ginger, accent = "#2fa8b8" }),
}
