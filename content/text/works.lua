-- What is announced in the fights of the last chapter.
return require("text").rows {
  off_the_line = {
    "Fresh off the line", "Прямо с конвейера", "Recién fabricado", "Frisch vom Band", "Recém-saído da linha",
  },
  juggernaut = { "Juggernaut", "Джаггернаут", "Coloso", "Koloss", "Colosso" },
  trial = { "Trial %d of 3", "Испытание %d из 3", "Prueba %d de 3", "Versuch %d von 3", "Teste %d de 3" },
  small_arms = { "Small arms", "Стрелковое оружие", "Armas ligeras", "Handwaffen", "Armas leves" },
  artillery = { "Artillery", "Артиллерия", "Artillería", "Artillerie", "Artilharia" },
  mammoth = { "The Mammoth", "«Мамонт»", "El Mamut", "Das Mammut", "O Mamute" },
  last_stand = { "The last door", "Последняя дверь", "La última puerta", "Die letzte Tür", "A última porta" },
  guard = {
    "The Marshal's guard", "Гвардия маршала", "La guardia del mariscal", "Die Leibgarde", "A guarda do marechal",
  },
  marshals_own = {
    "The Marshal's own", "Гордость маршала", "El orgullo del mariscal", "Der Stolz des Marschalls",
    "O orgulho do marechal",
  },
  fortress = { "The Fortress", "«Крепость»", "La Fortaleza", "Die Festung", "A Fortaleza" },
  shield_up = { "Its shield is up", "Щит поднят", "Escudo activado", "Der Schild steht", "Escudo ativado" },
  take_the_escort = {
    "Destroy the escort", "Уничтожь охрану", "Destruye la escolta", "Zerstöre die Eskorte", "Destrua a escolta",
  },
}
