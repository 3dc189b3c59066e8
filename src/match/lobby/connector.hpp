#pragma once

#include "common/translated.hpp"
#include "engine/scene/kind.hpp"
#include "match/event.hpp"
#include "net/scene/network_component.hpp"

namespace cinder {
class TextField;
}

namespace cinder::match {

/// The menu's connection manager, `world().single<Connector>()`. It keeps the game connected, finds and creates rooms,
/// tops them up with bots and, as master, takes a full room into the match. Its object must stay shown.
class Connector : public net::NetworkComponent {
public:
    static void describe(Kind<Connector>& kind);

    /// Joins a quick match, or creates one. Asked before the connection is up, it waits for that.
    void findMatch();
    void cancelMatchmaking();
    void joinCustomGame(const net::RoomListing& room);
    void createCustomGame(int selectedMap, int maxPlayers, bool allowBots);
    /// As master: fills the room with bots if it allows them. The match loads as soon as the room is full.
    void startCustomGame();

    bool isInCustomGame() const { return inCustom && network().inRoom(); }
    /// The players and bots of the current room.
    int totalPlayerCount() const { return network().room().playerCount() + static_cast<int>(curBots.size()); }
    /// The name of the map that a room or a listing has chosen; "" if there is no such map.
    std::string mapName(const net::Properties& ofRoom) const;

    std::string gameVersion = "0.1";
    std::vector<Translated> maps;
    std::vector<net::RoomListing> rooms; ///< The custom rooms of the latest list.

    Event<int> onRoomListChange; ///< With the number of all rooms, quick matches included.
    /// `onCreateRoomFailed` is the network's own notice, which this passes on.
    Event<> onRoomCreationFailed;
    std::string creationFailure; ///< What the server said of the last room that it would not make.
    Event<> onJoinRoom, onLeaveRoom, onDisconnect;

    void wake() override;
    void start() override;
    void frame(float dt) override;

    void onConnected() override;
    void onDisconnected(net::Cause) override;
    void onRoomList(const std::vector<net::RoomListing>& listings) override;
    void onCreateRoomFailed(const std::string&) override;
    void onJoinRoomFailed(const std::string& message) override;
    void onJoinRandomFailed(const std::string& message) override;
    void onJoinedRoom() override;
    void onLeftRoom() override;
    void onMasterSwitched() override;
    void onRoomProperties(const net::Properties&) override;

private:
    struct Bot {
        std::string name;
        int characterUsing = 0;
    };

    Routine keepConnected();
    void forgetRoom();
    void endSearch();
    bool isFull() const { return totalPlayerCount() >= network().room().maxPlayers; }

    // Bots, in connector_bots.cpp.
    void takeOverBots();
    void fillWithBots();
    void startCreatingBots();
    void scheduleABot();
    void createABot();
    int unwornLook();
    void readBots();

    // The games service, in connector_sign_in.cpp.
    void signIn(bool showFailure);
    void signOut();
    void showSignedIn(bool signedIn);
    void showLeaderboard();

    std::string gameSceneName;
    int requiredPlayers = 4;
    bool createBots = false;
    float startCreatingBotsAfter = 0, minBotCreationTime = 0, maxBotCreationTime = 0;
    std::vector<std::string> botPrefixes{"Bot"};
    Ref<Object> findingMatchPanel, quickMatchButton, offlineNotice, signInButton, signedInBadge;
    Ref<TextField> userName;

    std::vector<Bot> curBots;
    int nextBotNumber = 0;
    bool wantsQuickMatch = false; ///< Asked for, and not yet passed on to the server.
    bool tryingToJoinCustom = false;
    bool toldRefusal = false; ///< The server turns this address away, and the player has been told once.
    bool inCustom = false;
    bool startCustomGameNow = false;
    bool isLoadingGameScene = false;
};

} // namespace cinder::match
