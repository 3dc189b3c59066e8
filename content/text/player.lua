-- What a level says to its player.
return require("text").rows {
  failed = { "Mission failed", "Миссия провалена", "Misión fallida", "Mission gescheitert", "Missão falhada" },
  advice = {
    "Keep moving, jump over enemy fire, and spend your coins on upgrades.",
    "Не стойте на месте, перепрыгивайте выстрелы и тратьте монеты на улучшения.",
    "No te detengas, salta los disparos y gasta tus monedas en mejoras.",
    "Bleib in Bewegung, spring über Schüsse und gib Münzen für Verbesserungen aus.",
    "Não pare, salte sobre os tiros e gaste as suas moedas em melhorias.",
  },
}
