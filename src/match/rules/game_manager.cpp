/*
 * Takes a match from the choice of its arena through the countdown, the clock and respawns to the
 * rankings. The master writes each decision into the room's properties, and onRoomProperties()
 * turns them into local state on every client, the master included. frame() then acts on that
 * state: it announces the start, respawns the local fighter, runs the clock and announces the end.
 * Times are network times, so that clients agree on them. The roster in participants is refreshed
 * from the room whenever players or scores change, and the rankings and the check for a last one
 * left rely on it.
 */
#include "match/rules/game_manager.hpp"

#include "engine/input/input.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/helper.hpp"
#include "match/items/item_spawner.hpp"
#include "match/lobby/data_carrier.hpp"
#include "match/marks.hpp"
#include "match/rules/game_map.hpp"
#include "match/view/camera_controller.hpp"
#include "match/view/controls_manager.hpp"
#include "match/weapons/object_pooler.hpp"

namespace cinder::match {

namespace keys = net::keys;

void KillData::describe(Record<KillData>& record) {
    record.field("notify", &KillData::notify)
        .field("message", &KillData::message)
        .field("bonusScore", &KillData::bonusScore);
}

void GameManager::describe(Kind<GameManager>& kind) {
    kind.field("fighterName", &GameManager::fighterName)
        .field("maps", &GameManager::maps)
        .field("useMobileControls", &GameManager::useMobileControls)
        .field("respawnTime", &GameManager::respawnTime)
        .field("invulnerabilityDuration", &GameManager::invulnerabilityDuration)
        .field("preparationTime", &GameManager::preparationTime)
        .field("gameLength", &GameManager::gameLength)
        .field("showEnemyHealth", &GameManager::showEnemyHealth)
        .field("damagePopups", &GameManager::damagePopups)
        .field("multiKillMessages", &GameManager::multiKillMessages)
        .field("multikillDuration", &GameManager::multikillDuration)
        .field("allowHurtingSelf", &GameManager::allowHurtingSelf)
        .field("deadZone", &GameManager::deadZone)
        .field("deadZoneOffset", &GameManager::deadZoneOffset)
        .field("doCamShakesOnDamage", &GameManager::doCamShakesOnDamage)
        .field("camShakeAmount", &GameManager::camShakeAmount)
        .field("camShakeDuration", &GameManager::camShakeDuration)
        .required("hardestBlow", &GameManager::hardestBlow)
        .field("readyWait", &GameManager::readyWait)
        .field("itemSpawner", &GameManager::itemSpawner)
        .field("controlsManager", &GameManager::controlsManager)
        .field("gameCam", &GameManager::gameCam)
        .field("pooler", &GameManager::pooler)
        .optional("ui", &GameManager::ui)
        .handler("QuitMatch", &GameManager::quitMatch)
        .handler("DoEmote", &GameManager::doEmote);
}

void GameManager::loaded() {
    // Map 0 is the fallback for an unknown number, so it has to exist.
    if (maps.empty())
        throw ContentError{"there are no maps"};
}

void GameManager::wake() {
    // From here on GameManager::of() finds this manager.
    world().single<GameManager>() = this;
    useMobileControls = useMobileControls || world().get<Input>().hasTouchScreen;
    remainingTime = gameLength;
    participants.refresh(network());
    chosenMap = network().room().properties.get(keys::map).value_or(0);
    // The exchange logs the number that the room gave and falls back to map 0 in one go. After
    // this, map() cannot go out of range.
    if (!entryOf(maps, chosenMap))
        logDropped(*this, "the map", std::exchange(chosenMap, 0));
}

void GameManager::start() {
    controlsManager->mobileControls = useMobileControls;
    for (const Ref<GameMap>& each : maps)
        each->object().setActive(each.get() == &map());
    if (!network().inRoom())
        return returnToMenu("");

    // A latecomer has missed the notices.
    onRoomProperties(network().room().properties);
    // The score doubles as the ready sign: checkIfAllPlayersReady() holds the start for players
    // whose score is -1.
    network().setPlayerProperties(network().actor(), {keys::score, 0});
    spawn();
    spawnMissingBots();
    schedule(1, "CheckIfAllPlayersReady", &GameManager::checkIfAllPlayersReady);
}

void GameManager::frame(float) {
    // Once the game is over, nobody respawns and the clock stands still.
    if (isGameOver || !network().inRoom())
        return;
    if (network().isMaster() && countdownStarted && !gameStarted && countdown() <= 0 && !announcedStart) {
        announcedStart = true;
        // If only one is left, a start time of 0 makes the whole network time count as elapsed. At
        // a network time of 500 and a gameLength of 120, no time remains and the match ends at
        // once.
        network().setRoomProperties(
            net::Properties(keys::started, true).set(keys::gameStartTime, lastOneLeft() ? 0 : network().time()));
    }
    respawnWhenDue();
    runClock();
    // With a gameLength of 120 the rankings go out at 119 seconds, which gives them a second to
    // reach the others. announcedEnd keeps the next frames from sending them again before they
    // come back.
    if (network().isMaster() && gameStarted && elapsedTime + 1 >= gameLength && !announcedEnd)
        announceRankings();
}

void GameManager::checkIfAllPlayersReady() {
    // Ends the polling, as nothing is scheduled after this.
    if (countdownStarted)
        return;
    const auto ready = [](const net::Player& player) { return player.properties.get(keys::score) != -1; };
    // Nobody holds the start for long: whoever is not ready then comes in late.
    if (network().isMaster() && !waitingSince)
        waitingSince = network().time();
    // With the default 3 seconds each for preparationTime and readyWait, the master stops waiting
    // after 6.
    const bool waitedLongEnough = waitingSince && network().time() - *waitingSince >= preparationTime + readyWait;
    if (network().isMaster() && (waitedLongEnough || std::ranges::all_of(network().room().players, ready)))
        network().setRoomProperties({keys::gameStartsIn, network().time() + preparationTime});
    // The other clients keep polling as well, so whoever becomes master takes over the check, with
    // a wait of its own.
    schedule(0.5f, "CheckIfAllPlayersReady", &GameManager::checkIfAllPlayersReady);
}

void GameManager::runClock() {
    if (gameStarted) {
        // Worked out anew from the start time, not summed up by frame, so no error builds up. With
        // a start at 1000 and a gameLength of 120, a network time of 1030 gives 30 elapsed and 90
        // remaining. The limit at 0 covers a start time slightly ahead of this client's clock.
        elapsedTime = std::max(0.0, network().time() - startTime);
        remainingTime = std::max(0.0, gameLength - elapsedTime);
    }
}

void GameManager::announceRankings() {
    announcedEnd = true;
    std::vector<std::string> names;
    for (const Participant& participant : participants.ranked())
        names.push_back(participant->playerName);
    // Both go in one change, because onRoomProperties() reads the draw only when the rankings
    // arrive.
    network().setRoomProperties(net::Properties(keys::rankings, names).set(keys::draw, participants.level()));
    network().setVisible(false);
}

// Fighters.

PlayerController* GameManager::getPlayerControllerOfPlayer(const Participant& participant) const {
    // The newest, should a fallen one still be lying there.
    const auto found = std::find_if(playerControllers.rbegin(), playerControllers.rend(),
                                    [&](const PlayerController* each) { return each->playerInstance == participant; });
    return found == playerControllers.rend() ? nullptr : *found;
}

Vec2 GameManager::anySpawnPoint() const {
    return anyOf(map().playerSpawnPoints, world().random)->position();
}

void GameManager::spawn() {
    // If no fighter could be created, ourPlayer stays as it was. The 0 goes where spawnBot()
    // passes a bot's ID.
    if (Object* fighter = network().create(fighterName, anySpawnPoint(), {0}))
        ourPlayer = fighter->get<PlayerController>();
}

void GameManager::spawnBot(int botID) {
    network().createForRoom(fighterName, anySpawnPoint(), {botID});
}

void GameManager::spawnMissingBots() {
    // Skips bots that already have a fighter, so it can run both at the start and after a change
    // of master without making doubles.
    for (const Participant& participant : participants.all())
        if (network().isMaster() && participant->isBot && !getPlayerControllerOfPlayer(participant))
            spawnBot(participant->playerID);
}

void GameManager::respawnWhenDue() {
    if (!dead)
        return;
    // The first frame after a death fixes the deadline: with a respawnTime of 5, a death at 100 is
    // due at 105, and at 103 curRespawnTime shows 2. It is reset on respawning, or the next death
    // would find it already past.
    if (!respawnAt)
        respawnAt = network().time() + respawnTime;
    curRespawnTime = static_cast<float>(*respawnAt - network().time());
    if (curRespawnTime <= 0) {
        dead = false;
        respawnAt.reset();
        spawn();
    }
}

void GameManager::dropped(const Component& by, std::string_view what, int value, std::optional<int> sender) {
    constexpr double quietFor = 10;
    // Each pair of thing and sender has its own quiet time. A new key starts at 0, so its first
    // drop is logged, and drops during the 10 seconds do not prolong them.
    double& until = quietUntil[fmt::format("{} {}", what, sender.value_or(value))];
    if (world().clock.time >= until) {
        until = world().clock.time + quietFor;
        logDropped(by, what, value);
    }
}

void GameManager::doEmote(int emote) {
    if (ourPlayer && !ourPlayer->isDead)
        ourPlayer->ownerEmote(emote);
}

// Scores.

KillData GameManager::multikillRow(int kills) const {
    // With three rows, 5 kills take the last row, index 2, and 0 kills the first. An empty table
    // gives index -1, which has no row, so the result is silent and without a bonus.
    const KillData* row = entryOf(multiKillMessages, std::min(std::max(kills, 1), int(multiKillMessages.size())) - 1);
    return row ? *row : KillData{.notify = false};
}

void GameManager::someoneDied(const Participant& dying, Participant killer) {
    if (!killer)
        killer = dying;
    witness.sawDeath(dying, network().time());
    // A death by one's own doing has no victor, and neither has a killer whose fighter is gone.
    // Both count as 0 in a row and earn no bonus.
    PlayerController* victor = killer == dying ? nullptr : getPlayerControllerOfPlayer(killer);
    const int inARow = victor ? victor->countKill() : 0;
    // countKill() has to come first, since the bonus depends on the streak with this kill in it. A
    // single kill earns none, whatever the first row says.
    participants.noteDeath(dying, killer, inARow >= 2 ? multikillRow(inARow).bonusScore : 0);
    // Once the rankings are on their way, the scores must stay as they were ranked.
    if (network().isMaster() && !announcedEnd)
        participants.settle(network());
    if (ui)
        ui->someoneKilledSomeone(*dying, *killer);
}

void GameManager::refreshRoster() {
    participants.refresh(network());
    if (ui)
        ui->updateBoards();
}

// Notices.

void GameManager::onRoomProperties(const net::Properties& changes) {
    // A notice holds just the properties that changed, so a missing key keeps the current value.
    // start() passes the full set through the same path.
    gameStarted = changes.get(keys::started).value_or(gameStarted);
    startTime = changes.get(keys::gameStartTime).value_or(startTime);
    runClock();
    if (const auto end = changes.get(keys::gameStartsIn)) {
        countdownStarted = true;
        gameStartsIn = *end;
    }
    if (changes.has(keys::botNames) || changes.has(keys::botScores) || changes.has(keys::botCharacters))
        refreshRoster();
    // The first rankings stand; later ones are ignored.
    if (const auto names = changes.get(keys::rankings); names && !names->empty() && !isGameOver) {
        playerRankings = *names;
        isDraw = changes.get(keys::draw).value_or(false);
        isGameOver = true;
    }
}

bool GameManager::lastOneLeft() const {
    // Bots count as participants, so a human with a bot is not alone. A room for one player is
    // never down to its last one, or a solo match would end at once.
    return participants.all().size() <= 1 && network().room().maxPlayers >= 2;
}

void GameManager::onPlayerLeft(const net::Player& player) {
    if (ui)
        ui->displayMessage(player.nickname + " left the match", MessageType::leftTheGame);
    // This must come before lastOneLeft(), which would otherwise still count the player who left.
    refreshRoster();
    if (lastOneLeft()) {
        world().log.info("GAME OVER!");
        // As in frame(), a start time of 0 uses up the clock, so the usual end with rankings
        // follows.
        network().setRoomProperties({keys::gameStartTime, 0.0});
    }
}

void GameManager::onMasterSwitched() {
    if (!network().room().properties.has(keys::gameStartTime))
        network().setRoomProperties({keys::gameStartTime, network().time()});
    if (!network().isMaster() || isGameOver)
        return;
    // Every client notes deaths, but only the master settles them, so the new one takes care of
    // what the old one may have left open.
    participants.settle(network());
    // The old master may have gone before it made them. Later on, each has its spawner.
    if (!gameStarted)
        spawnMissingBots();
}

void GameManager::returnToMenu(std::string message) {
    DataCarrier& carrier = world().get<DataCarrier>();
    // Set before the scene changes, as this manager belongs to the match's scene. An empty message
    // stands for an ordinary exit.
    carrier.message = std::move(message);
    carrier.loadScene("MainMenu");
}

void GameManager::drawMarks(Marks& marks) const {
    // The box reaches 100 down from the height of death: an offset of -5 marks -105 to -5.
    if (deadZone)
        markBox(marks, {{-500, deadZoneOffset - 100}, {500, deadZoneOffset}}, translucentRed);
}

} // namespace cinder::match
