-- What every mission says.
return require("text").rows {
  complete = { "Mission complete", "Миссия выполнена", "Misión cumplida", "Mission erfüllt", "Missão cumprida" },
  go = { "GO", "ВПЕРЁД", "¡VAMOS!", "LOS", "VAI" },
  survival = { "Survival %d-%d", "Выживание %d-%d", "Supervivencia %d-%d", "Überleben %d-%d", "Sobrevivência %d-%d" },
  wave = { "Wave %d of %d", "Волна %d из %d", "Oleada %d de %d", "Welle %d von %d", "Onda %d de %d" },
  leader_coming = { "Last wave", "Последняя волна", "Última oleada", "Letzte Welle", "Última onda" },
  take_the_leader = {
    "Take out the leader", "Уничтожь командира", "Acaba con el líder", "Schalte den Anführer aus", "Elimine o líder",
  },
}
