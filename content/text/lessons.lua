-- The notices that teach the game.
return require("text").rows {
  run = { "Run to the right", "Беги направо", "Corre a la derecha", "Lauf nach rechts", "Corra para a direita" },
  jump = {
    "Jump over cover", "Перепрыгивай укрытия", "Salta las coberturas", "Spring über die Deckung", "Salte os obstáculos",
  },
  fire = {
    "Aim and hold to fire", "Целься и держи, чтобы стрелять", "Apunta y mantén para disparar",
    "Zielen und halten zum Feuern", "Mire e segure para atirar",
  },
  dodge = {
    "Bullets are slow:\njump them", "Пули летят медленно:\nпрыгай", "Las balas son lentas:\nsáltalas",
    "Kugeln sind langsam:\nspring darüber", "As balas são lentas:\nsalte-as",
  },
  barrels = {
    "Shoot barrels when enemies are near them", "Стреляй по бочкам рядом с врагами",
    "Dispara a los barriles junto al enemigo", "Schieß auf Fässer neben den Gegnern",
    "Atire nos barris perto dos inimigos",
  },
  grenade = {
    "Throw a grenade over cover", "Брось гранату за укрытие", "Lanza una granada tras la cobertura",
    "Wirf eine Granate über die Deckung", "Lance uma granada por cima do abrigo",
  },
  take = {
    "Stand on a gun to take it", "Встань на оружие и возьми его", "Ponte sobre un arma y cógela",
    "Stell dich auf die Waffe und nimm sie", "Pare sobre a arma para pegá-la",
  },
  switch = {
    "Out of ammo? Switch weapons", "Нет патронов? Смени оружие", "¿Sin munición? Cambia de arma",
    "Keine Munition? Wechsle die Waffe", "Sem munição? Troque de arma",
  },
  key = {
    "The marked enemy holds the fence", "Ограду держит отмеченный враг", "El enemigo marcado controla la valla",
    "Der markierte Gegner hält den Zaun", "O inimigo marcado controla a cerca",
  },
  item = {
    "Your extra item works once a mission", "Доп. предмет действует раз за миссию",
    "El objeto extra sirve una vez por misión", "Dein Extra wirkt einmal pro Mission",
    "O item extra funciona uma vez por missão",
  },
  climb = {
    "Jump up through decks", "Запрыгивай на настилы снизу", "Sube a las plataformas desde abajo",
    "Spring von unten auf die Stege", "Suba nas plataformas por baixo",
  },
  fuse_box = {
    "Shoot the box to cut the power", "Выстрели в щиток, чтобы отключить ток", "Dispara a la caja para cortar la luz",
    "Schieß auf den Kasten: Strom aus", "Atire na caixa para cortar a energia",
  },
  drive = {
    "Drive through soldiers, shoot vehicles", "Пехоту тарань, по машинам стреляй",
    "Embiste a los soldados, dispara a los coches", "Soldaten rammen, Fahrzeuge beschießen",
    "Atropele soldados, atire nos veículos",
  },
}
