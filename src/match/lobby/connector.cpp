/*
 * Keeps the client connected and brings it from the lobby into a match. The quick match button
 * only records a wish, which frame() carries out; as master, frame() also closes a full room and
 * loads the game scene. The network's replies move the search along: a failed quick join tries a
 * random room, and a failed random join creates one. forgetRoom() and endSearch() share the
 * resetting, one for the room and one for the search and its buttons.
 */
#include "match/lobby/connector.hpp"

#include "engine/ui/text_field.hpp"
#include "match/helper.hpp"
#include "match/lobby/data_carrier.hpp"

namespace cinder::match {

namespace keys = net::keys;

namespace {
constexpr float secondsBetweenAttempts = 2;
}

void Connector::describe(Kind<Connector>& kind) {
    kind.field("gameVersion", &Connector::gameVersion)
        .required("gameSceneName", &Connector::gameSceneName)
        .field("requiredPlayers", &Connector::requiredPlayers)
        .required("maps", &Connector::maps)
        .field("createBots", &Connector::createBots)
        .field("startCreatingBotsAfter", &Connector::startCreatingBotsAfter)
        .field("minBotCreationTime", &Connector::minBotCreationTime)
        .field("maxBotCreationTime", &Connector::maxBotCreationTime)
        .field("botPrefixes", &Connector::botPrefixes)
        .optional("findingMatchPanel", &Connector::findingMatchPanel)
        .optional("ButtonPvp", &Connector::quickMatchButton)
        .optional("Noinet", &Connector::offlineNotice)
        .optional("buttonsignvxod", &Connector::signInButton)
        .optional("buttonsignid", &Connector::signedInBadge)
        .optional("UserNames", &Connector::userName)
        .handler("FindMatch", &Connector::findMatch)
        .handler("CancelMatchmaking", &Connector::cancelMatchmaking)
        .handler("StartCustomGame", &Connector::startCustomGame)
        .handler("SignInGamesService", [](Connector& self) { self.signIn(true); })
        .handler("ShowLeaderboardUI", &Connector::showLeaderboard);
}

void Connector::wake() {
    world().single<Connector>() = this;
}

void Connector::start() {
    network().followLoadsOf(gameSceneName);
    // Back from a match, the connection is still up.
    if (network().isReady())
        onConnected();
    run(keepConnected());
}

// Waits before the first attempt too, and its loop has no end, so a connection lost later is taken
// up again as well.
Routine Connector::keepConnected() {
    using State = net::Network::State;
    while (true) {
        co_await seconds(secondsBetweenAttempts);
        if (network().state() == State::disconnected || network().state() == State::connecting)
            network().connect(gameVersion);
    }
}

void Connector::frame(float) {
    // The wish stays until joinRandomRoom() returns true, so a request that cannot go out yet is
    // repeated in the next frame.
    if (wantsQuickMatch && network().joinRandomRoom({keys::isInMatchmaking, true}))
        wantsQuickMatch = false;

    // A quick match starts as soon as the room is full; a custom one also waits for
    // startCustomGame(). isLoadingGameScene keeps the following frames from loading again.
    if (network().isMaster() && !isLoadingGameScene && isFull() && (!inCustom || startCustomGameNow)) {
        // Closed before the load, so that nobody joins a match that is already starting.
        network().setOpen(false);
        network().loadLevel(gameSceneName);
        isLoadingGameScene = true;
    }
}

std::string Connector::mapName(const net::Properties& ofRoom) const {
    // A room without a map reads as -1, which entryOf() turns into null and so into an empty name.
    const Translated* name = entryOf(maps, ofRoom.get(keys::map).value_or(-1));
    return name ? name->in(world()) : "";
}

void Connector::findMatch() {
    wantsQuickMatch = true;
    showIfSet(quickMatchButton, false);
}

void Connector::cancelMatchmaking() {
    network().leaveRoom();
    forgetRoom();
    endSearch();
}

void Connector::endSearch() {
    wantsQuickMatch = false;
    showIfSet(findingMatchPanel, false);
    showIfSet(quickMatchButton, true);
}

// tryingToJoinCustom decides what a refusal does: onJoinRoomFailed() then stops at the message
// instead of looking for a random room.
void Connector::joinCustomGame(const net::RoomListing& room) {
    if (network().joinRoom(room.name))
        tryingToJoinCustom = true;
}

// The room bears the host's nickname. With isInMatchmaking false, the search in frame() passes it
// by and onRoomList() keeps it.
void Connector::createCustomGame(int selectedMap, int maxPlayers, bool allowBots) {
    network().createRoom({network().nickname(), maxPlayers,
                          net::Properties(keys::started, false)
                              .set(keys::map, selectedMap)
                              .set(keys::customAllowBots, allowBots)
                              .set(keys::isInMatchmaking, false)});
}

void Connector::startCustomGame() {
    if (!isInCustomGame() || !network().isMaster() || isLoadingGameScene)
        return;
    if (network().room().properties.get(keys::customAllowBots).value_or(false))
        fillWithBots();
    startCustomGameNow = true;
}

// start() calls this as well, for a connection that outlived the match. Clearing toldRefusal lets
// the next refusal be told again.
void Connector::onConnected() {
    toldRefusal = false;
    network().joinLobby();
    showIfSet(offlineNotice, false);
    signIn(false);
}

void Connector::onDisconnected(net::Cause cause) {
    // The server refuses more connections from this address. The game tries again, as it does after any loss, but
    // says why only once.
    if (cause == net::Cause::crowded && !std::exchange(toldRefusal, true))
        world().get<DataCarrier>().message = "The server takes no more players from your address.";
    forgetRoom();
    endSearch();
    rooms.clear();
    showIfSet(offlineNotice, true);
    signOut();
    onDisconnect.raise();
}

void Connector::onRoomList(const std::vector<net::RoomListing>& listings) {
    rooms = listings;
    // An absent key yields an empty value, which differs from false too, so only rooms expressly
    // marked as custom stay.
    std::erase_if(rooms,
                  [](const net::RoomListing& room) { return room.properties.get(keys::isInMatchmaking) != false; });
    onRoomListChange.raise(static_cast<int>(listings.size()));
}

void Connector::onCreateRoomFailed(const std::string& message) {
    // A quick match has no screen of its own to say so; a custom game's screen says it again in its own words.
    creationFailure = message;
    world().get<DataCarrier>().message = message;
    tryingToJoinCustom = false;
    endSearch();
    onRoomCreationFailed.raise();
}

void Connector::onJoinRoomFailed(const std::string& message) {
    world().get<DataCarrier>().message = message;
    if (!tryingToJoinCustom)
        network().joinRandomRoom();
}

// With no room to join, this client opens one of its own, marked so that the quick matches of
// others can find it.
void Connector::onJoinRandomFailed(const std::string& message) {
    world().log.info("<color=red>{}</color>", message);
    network().createRoom({"", requiredPlayers,
                          net::Properties(keys::started, false)
                              .set(keys::map, world().random.below(static_cast<int>(maps.size())))
                              .set(keys::isInMatchmaking, true)});
}

void Connector::onJoinedRoom() {
    net::Network& net = network();
    tryingToJoinCustom = false;
    // A room without the mark counts as custom, and so waits for its master's start.
    inCustom = !net.room().properties.get(keys::isInMatchmaking).value_or(false);
    // A newcomer has no figures, which read as 0, and only the master may write them.
    net.setPlayerProperties(net.actor(), {keys::score, -1});
    net.setPlayerProperties(net.actor(), {keys::character, world().get<DataCarrier>().chosenCharacter});
    takeOverBots();
    onJoinRoom.raise();
}

void Connector::onLeftRoom() {
    forgetRoom();
    onLeaveRoom.raise();
}

void Connector::onMasterSwitched() {
    takeOverBots();
}

void Connector::onRoomProperties(const net::Properties&) {
    // The master's own list is ahead of the room's.
    if (!network().isMaster())
        readBots();
}

// Leaves wantsQuickMatch alone, which endSearch() clears. Calling it twice changes nothing more,
// so cancelMatchmaking() need not care whether onLeftRoom() follows.
void Connector::forgetRoom() {
    cancelScheduled();
    curBots.clear();
    tryingToJoinCustom = startCustomGameNow = isLoadingGameScene = false;
}

} // namespace cinder::match
