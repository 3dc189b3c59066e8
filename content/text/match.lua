-- The online mode: its menus and the display of a match.
return require("text").rows {
  market = { "Old Market", "Старый рынок", "Mercado Viejo", "Alter Markt", "Mercado Velho" },
  melt = { "Melt Works", "Плавильня", "La Fundición", "Schmelzwerk", "A Fundição" },
  relay = { "Polar Relay", "Полярный пост", "Base Polar", "Polarstation", "Base Polar" },

  quick_match = { "Quick match", "Быстрый бой", "Partida rápida", "Schnelles Spiel", "Partida rápida" },
  pitch = {
    "Four fighters, two minutes, no teams", "Четыре бойца, две минуты, каждый за себя",
    "Cuatro luchadores, dos minutos, sin equipos", "Vier Kämpfer, zwei Minuten, keine Teams",
    "Quatro lutadores, dois minutos, sem equipas",
  },
  finding = { "Finding a match", "Поиск боя", "Buscando partida", "Suche Spiel", "À procura de partida" },
  bots_fill = {
    "Bots take the places that stay free.", "Свободные места займут боты.", "Los bots ocupan las plazas libres.",
    "Freie Plätze übernehmen Bots.", "Os bots ocupam os lugares livres.",
  },
  connecting = { "Connecting…", "Подключение…", "Conectando…", "Verbinde…", "A ligar…" },
  notice = { "Notice", "Сообщение", "Aviso", "Hinweis", "Aviso" },
  nickname = { "Nickname", "Позывной", "Apodo", "Spitzname", "Alcunha" },
  sign_in = { "Sign in", "Войти", "Acceder", "Anmelden", "Entrar" },
  fighter = { "Fighter", "Боец", "Luchador", "Kämpfer", "Lutador" },
  choose_fighter = { "Choose a fighter", "Выбери бойца", "Elige luchador", "Kämpfer wählen", "Escolhe o lutador" },
  wardrobe = { "Wardrobe", "Гардероб", "Vestuario", "Garderobe", "Vestiário" },
  hats = {
    "Hat collection", "Коллекция шлемов", "Colección de cascos", "Helmsammlung", "Coleção de capacetes",
  },

  rules = { "How to play", "Как играть", "Cómo se juega", "So geht's", "Como jogar" },
  rule_score = {
    "A kill scores a point, and kills in quick succession score more. The best score wins.",
    "Убийство даёт очко, серия убийств — больше. Побеждает лучший счёт.",
    "Cada baja da un punto, y las bajas seguidas dan más. Gana quien más puntúe.",
    "Jeder Abschuss bringt einen Punkt, Serien bringen mehr. Die meisten Punkte gewinnen.",
    "Cada abate vale um ponto, e abates seguidos valem mais. Ganha quem somar mais.",
  },
  rule_fall = {
    "A deadly fall costs a point.", "Смертельное падение отнимает очко.", "Una caída mortal resta un punto.",
    "Ein tödlicher Sturz kostet einen Punkt.", "Uma queda mortal custa um ponto.",
  },
  rule_items = {
    "Run over guns and power-ups to take them.", "Пробеги по оружию или бонусу, чтобы взять его.",
    "Pasa sobre armas y mejoras para recogerlas.", "Lauf über Waffen und Extras, um sie aufzuheben.",
    "Passa sobre armas e bónus para os apanhar.",
  },
  keys = {
    "A, D: run    Space: jump    Tab: scores    1–3: emotes", "A, D: бег    Пробел: прыжок    Tab: счёт    1–3: эмоции",
    "A, D: correr    Espacio: saltar    Tab: puntos    1–3: gestos",
    "A, D: laufen    Leertaste: springen    Tab: Punkte    1–3: Emotes",
    "A, D: correr    Espaço: saltar    Tab: pontos    1–3: gestos",
  },
  clicks = {
    "Left click: fire    Right click: knife    Shift: grenade", "ЛКМ: огонь    ПКМ: нож    Shift: граната",
    "Clic izq.: disparar    Clic der.: cuchillo    Mayús: granada",
    "Linksklick: Feuer    Rechtsklick: Messer    Umschalt: Granate",
    "Clique esq.: disparar    Clique dir.: faca    Shift: granada",
  },

  custom_games = { "Custom games", "Свои игры", "Salas", "Eigene Spiele", "Salas" },
  no_rooms = {
    "No rooms are open. Create one!", "Открытых комнат нет. Создай свою!", "No hay salas abiertas. ¡Crea una!",
    "Kein Raum ist offen. Erstelle einen!", "Não há salas abertas. Cria uma!",
  },
  room = { "Room", "Комната", "Sala", "Raum", "Sala" },
  map = { "Map", "Карта", "Mapa", "Karte", "Mapa" },
  new_room = { "New room", "Новая комната", "Nueva sala", "Neuer Raum", "Nova sala" },
  create = { "Create", "Создать", "Crear", "Erstellen", "Criar" },
  join = { "Join", "Войти", "Unirse", "Beitreten", "Entrar" },
  leave = { "Leave", "Выйти", "Salir", "Verlassen", "Sair" },
  start = { "Start", "Начать", "Empezar", "Starten", "Começar" },
  open = { "Open", "Открыта", "Abierta", "Offen", "Aberta" },
  closed = { "In play", "В бою", "En juego", "Läuft", "Em jogo" },
  places = { "Places", "Места", "Plazas", "Plätze", "Lugares" },
  bots = { "Bots", "Боты", "Bots", "Bots", "Bots" },
  needs_full_room = {
    "Without bots, a match starts only once the room is full.", "Без ботов бой начнётся, только когда комната полна.",
    "Sin bots, la partida solo empieza con la sala llena.", "Ohne Bots beginnt das Spiel erst, wenn der Raum voll ist.",
    "Sem bots, a partida só começa com a sala cheia.",
  },
  say = { "Say something…", "Напиши что-нибудь…", "Escribe algo…", "Schreib etwas…", "Escreve algo…" },
  lost = {
    "The connection was lost.", "Связь потеряна.", "Se ha perdido la conexión.", "Die Verbindung ist abgebrochen.",
    "A ligação foi perdida.",
  },
  kicked = {
    "The host has removed you from the room.", "Хозяин исключил тебя из комнаты.",
    "El anfitrión te ha expulsado de la sala.", "Der Gastgeber hat dich aus dem Raum entfernt.",
    "O anfitrião expulsou-te da sala.",
  },

  waiting = {
    "Waiting for players…", "Ожидание игроков…", "Esperando jugadores…", "Warte auf Spieler…", "À espera de jogadores…",
  },
  back_in = { "Back in the fight in", "Снова в бой через", "Vuelves en", "Zurück im Kampf in", "Voltas em" },
  goes_on = {
    "The match goes on meanwhile.", "Бой тем временем продолжается.", "La partida sigue mientras tanto.",
    "Das Spiel läuft inzwischen weiter.", "A partida continua entretanto.",
  },
  double = { "Double kill!", "Двойное убийство!", "¡Baja doble!", "Doppelabschuss!", "Abate duplo!" },
  triple = { "Triple kill!", "Тройное убийство!", "¡Baja triple!", "Dreifachabschuss!", "Abate triplo!" },
  rampage = { "Rampage!", "Буйство!", "¡Imparable!", "Unaufhaltsam!", "Imparável!" },
  wins = { "wins the match!", "побеждает в бою!", "¡gana la partida!", "gewinnt das Spiel!", "ganha a partida!" },
  kills = { "Kills", "Убийства", "Bajas", "Abschüsse", "Abates" },
  deaths = { "Deaths", "Смерти", "Muertes", "Tode", "Mortes" },
  score = { "Score", "Счёт", "Puntos", "Punkte", "Pontos" },
}
