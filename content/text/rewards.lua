-- The daily calendar, what a win pays, the leaderboard and the rating prompt.
return require("text").rows {
  daily = { "Daily reward", "Награда дня", "Premio diario", "Tagesbelohnung", "Prêmio diário" },
  day = { "Day {0}", "День {0}", "Día {0}", "Tag {0}", "Dia {0}" },
  claim = { "Claim", "Забрать", "Recoger", "Abholen", "Coletar" },
  next_in = { "Next reward in", "Следующая через", "Próximo premio en", "Nächste Belohnung in", "Próximo prêmio em" },
  keep_streak = { "Come back every day, or the calendar starts again.",
    "Заходите каждый день, иначе счёт начнётся заново.", "Vuelve cada día o el calendario empezará de nuevo.",
    "Komm jeden Tag wieder, sonst beginnt der Kalender von vorn.", "Volte todos os dias, ou o calendário recomeça." },
  -- A player who has not signed in anywhere else, on the leaderboard.
  stand_in = { "Soldier %d", "Солдат %d", "Soldado %d", "Soldat %d", "Soldado %d" },
  reward = { "Reward", "Награда", "Premio", "Belohnung", "Prêmio" },

  chapter_done = { "Chapter complete", "Глава пройдена", "Capítulo superado", "Kapitel geschafft",
    "Capítulo concluído" },
  location_done = { "Location cleared", "Локация пройдена", "Zona despejada", "Gebiet gesäubert", "Área concluída" },
  new_hero = { "%s joins you", "%s теперь с вами", "%s se une a ti", "%s ist dabei", "%s se junta a você" },
  new_location = { "New survival location", "Новая локация выживания", "Nueva zona de supervivencia",
    "Neues Gebiet zum Überleben", "Nova área de sobrevivência" },
  last_chapter = { "The last chapter is open", "Открыта последняя глава", "Último capítulo abierto",
    "Das letzte Kapitel ist offen", "Último capítulo aberto" },

  leaderboard = { "Leaderboard", "Рекорды", "Clasificación", "Bestenliste", "Classificação" },
  records = { "Records", "Рекорды", "Récords", "Rekorde", "Recordes" },
  points_about = { "Every win is worth 120 points.", "Каждая победа даёт 120 очков.", "Cada victoria vale 120 puntos.",
    "Jeder Sieg bringt 120 Punkte.", "Cada vitória vale 120 pontos." },
  signed_in = { "Signed in as", "Вы вошли как", "Sesión iniciada como", "Angemeldet als", "Conectado como" },
  sign_in = { "Sign in", "Войти", "Iniciar sesión", "Anmelden", "Entrar" },

  rate = { "Your verdict", "Ваша оценка", "Tu veredicto", "Dein Urteil", "Seu veredito" },
  rate_about = { "How do you like Cinderfront?", "Как вам Cinderfront?", "¿Qué te parece Cinderfront?",
    "Wie gefällt dir Cinderfront?", "O que acha de Cinderfront?" },
  no_thanks = { "No, thanks", "Нет, спасибо", "No, gracias", "Nein, danke", "Não, obrigado" },
  thanks = { "Thank you, soldier!", "Спасибо, боец!", "¡Gracias, soldado!", "Danke, Soldat!", "Obrigado, soldado!" },
}
