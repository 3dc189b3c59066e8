-- Words that many screens share.
return require("text").rows {
  back = { "Back", "Назад", "Atrás", "Zurück", "Voltar" },
  cancel = { "Cancel", "Отмена", "Cancelar", "Abbrechen", "Cancelar" },
  close = { "Close", "Закрыть", "Cerrar", "Schließen", "Fechar" },
  menu = { "Menu", "Меню", "Menú", "Menü", "Menu" },
  mission = { "Mission %d", "Миссия %d", "Misión %d", "Mission %d", "Missão %d" },
  music = { "Music", "Музыка", "Música", "Musik", "Música" },
  next = { "Next", "Далее", "Siguiente", "Weiter", "Seguinte" },
  no = { "No", "Нет", "No", "Nein", "Não" },
  ok = { "OK", "ОК", "Aceptar", "OK", "OK" },
  pause = { "Pause", "Пауза", "Pausa", "Pause", "Pausa" },
  play = { "Play", "Играть", "Jugar", "Spielen", "Jogar" },
  restart = { "Restart", "Заново", "Reiniciar", "Neustart", "Recomeçar" },
  resume = { "Resume", "Продолжить", "Continuar", "Fortsetzen", "Continuar" },
  settings = { "Settings", "Настройки", "Ajustes", "Einstellungen", "Opções" },
  sound = { "Sound", "Звук", "Sonido", "Ton", "Som" },
  yes = { "Yes", "Да", "Sí", "Ja", "Sim" },
}
