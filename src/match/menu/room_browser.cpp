/*
 * Lists the rooms that the connector knows of, sends the form for a new one, and shows the panel
 * of the room that the player is in. The buttons only send requests; the panel opens and closes
 * when the connector's events come back, so a refused request leaves the screen as it was. Those
 * events are subscribed to in enable() and given up in disable(). Both lists are rebuilt from
 * scratch at each change, from connector().rooms and network().room(), and inRoomPanel remembers
 * which side is showing.
 */
#include "match/list.hpp"
#include "match/lobby/data_carrier.hpp"
#include "match/match_kinds.hpp"
#include "match/menu/chat_system.hpp"
#include "match/menu/room_rows.hpp"
#include "match/menu/selector.hpp"

namespace cinder::match {
namespace {

/// Custom rooms: the list of them, the form that creates one, and the panel of the one that the player is in.
class LobbyBrowserUI : public net::NetworkComponent {
public:
    static void describe(Kind<LobbyBrowserUI>& kind) {
        using Self = LobbyBrowserUI;
        List::describe(kind, &Self::roomRows, "roomItemHandler", "roomItem");
        kind.field("noRoomsNotice", &Self::noRoomsNotice);
        kind.field("mapNameText", &Self::mapNameText).field("mapSelector", &Self::mapSelector);
        kind.field("playerNumberSelector", &Self::playerNumberSelector);
        kind.field("enableBotsOption", &Self::enableBotsOption);

        List::describe(kind, &Self::playerRows, "playerItemHandler", "playerItem");
        kind.field("chosenMapText", &Self::chosenMapText).field("enableBotsText", &Self::enableBotsText);
        kind.field("chosenPlayerNumberText", &Self::chosenPlayerNumberText);
        kind.field("currentNumberOfPlayersInRoomText", &Self::currentNumberOfPlayersInRoomText);
        kind.field("chatSystem", &Self::chatSystem).field("startBTN", &Self::startBTN);
        kind.field("onEnter", &Self::onEnter).field("onExit", &Self::onExit);
        kind.field("kickedMessage", &Self::kickedMessage).field("lostMessage", &Self::lostMessage);

        kind.handler("Create", &Self::create);
        kind.handler("Leave", [](Self& browser) { browser.network().leaveRoom(); });
        kind.handler("StartGame", [](Self& browser) { browser.connector().startCustomGame(); });
    }

    void enable() override {
        connector().onRoomListChange.add(*this, &LobbyBrowserUI::refreshBrowser);
        connector().onRoomCreationFailed.add(*this, &LobbyBrowserUI::reportFailure);
        connector().onJoinRoom.add(*this, &LobbyBrowserUI::enterRoom);
        connector().onLeaveRoom.add(*this, &LobbyBrowserUI::exitRoom);
        refreshBrowser(0); // The list may have come while it was not listening.
    }

    void disable() override {
        // The connector may be gone by now, so this tests the pointer instead of calling
        // connector(), which dereferences it unchecked.
        if (Connector* events = world().single<Connector>().get()) {
            events->onRoomListChange.remove(*this);
            events->onRoomCreationFailed.remove(*this);
            events->onJoinRoom.remove(*this);
            events->onLeaveRoom.remove(*this);
        }
    }

    void frame(float) override {
        // The form has no room yet, so a property set with just the map key stands in for one.
        // That way the same mapName() serves the form, the list and the panel.
        mapNameText->setText(connector().mapName({net::keys::map, mapSelector->curSelected()}));
    }

    void onPlayerEntered(const net::Player& player) override {
        refreshPlayerList();
        chatSystem->sendSystemChatMessage(player.nickname + " joined the game.", false);
    }

    void onPlayerLeft(const net::Player& player) override {
        refreshPlayerList();
        chatSystem->sendSystemChatMessage(player.nickname + " left the game.", true);
    }

    void onMasterSwitched() override { refreshPlayerList(); }

    void onDisconnected(net::Cause cause) override {
        // This must run before exitRoom(), which clears inRoomPanel. A connection lost while the
        // player only browses the list leaves no message.
        if (inRoomPanel)
            world().get<DataCarrier>().message =
                (cause == net::Cause::kicked ? kickedMessage : lostMessage).in(world());
        roomRows.clear();
        noRoomsNotice->show();
        exitRoom();
    }

private:
    // For use while a connector exists; disable() has its own lookup.
    Connector& connector() const { return *world().single<Connector>(); }

    // The argument is ignored, since the rows come from connector().rooms. Hence enable() can pass
    // 0.
    void refreshBrowser(int /*allRooms*/) {
        roomRows.clear();
        for (const net::RoomListing& room : connector().rooms)
            roomRows.add<RoomItem>().set(room);
        noRoomsNotice->setActive(connector().rooms.empty());
    }

    void create() {
        // The map goes by its place in the selector, but the player number by the value of the
        // chosen item: with values 2, 4 and 8 and the second one selected, 4 is sent, not 1.
        connector().createCustomGame(mapSelector->curSelected(), playerNumberSelector->selectedItem().value,
                                     enableBotsOption->isOn());
    }

    void reportFailure() {
        // The reason is optional: "Name taken" gives "Custom game creation failed. Name taken",
        // and an empty one leaves no space at the end.
        const std::string& why = connector().creationFailure;
        world().get<DataCarrier>().message = "Custom game creation failed." + (why.empty() ? "" : " " + why);
    }

    void enterRoom() {
        // Joining a room that is not a custom game raises the same event, but must not open this
        // panel.
        if (!connector().isInCustomGame())
            return;
        const net::RoomState& room = network().room();
        refreshPlayerList();
        chosenMapText->setText(connector().mapName(room.properties));
        chosenPlayerNumberText->setNumber(room.maxPlayers);
        // A room without this property leaves the text as it was.
        if (const auto allowBots = room.properties.get(net::keys::customAllowBots))
            enableBotsText->setText(*allowBots ? "Yes" : "No");
        // The texts are filled in before onEnter runs, so the panel does not appear with those of
        // the previous room. The flag is what lets exitRoom() run onExit later.
        inRoomPanel = true;
        onEnter();
    }

    void exitRoom() {
        // Both onLeaveRoom and onDisconnected lead here, possibly one after the other. The
        // exchange makes onExit run once for each time the panel was entered, and not at all if it
        // was never open.
        if (std::exchange(inRoomPanel, false))
            onExit();
    }

    void refreshPlayerList() {
        const net::RoomState& room = network().room();
        std::vector<net::Player> players = room.players;
        // Puts the master first and keeps the others in their order: actors 1, 2, 3 with master 3
        // are listed as 3, 1, 2. It works on a copy, as the room's own list is not to be
        // reordered.
        std::stable_partition(players.begin(), players.end(),
                              [&](const net::Player& player) { return player.actor == room.master; });
        playerRows.clear();
        for (const net::Player& player : players)
            playerRows.add<CustomGamePlayerItem>().set(player);

        currentNumberOfPlayersInRoomText->setText(fmt::format("Players ({}/{})", room.playerCount(), room.maxPlayers));
        const bool allowBots = room.properties.get(net::keys::customAllowBots).value_or(false);
        // A master who is alone can start only if bots are allowed. The answer depends on who is
        // master, which is why onMasterSwitched() refreshes the list too.
        startBTN->interactable = network().isMaster() && (room.playerCount() >= 2 || allowBots);
    }

    List roomRows;
    Ref<Object> noRoomsNotice;

    Ref<Text> mapNameText;
    Ref<SelectorUI> mapSelector, playerNumberSelector;
    Ref<Toggle> enableBotsOption;

    List playerRows;
    Ref<Text> chosenMapText, chosenPlayerNumberText, enableBotsText, currentNumberOfPlayersInRoomText;
    Ref<ChatSystem> chatSystem;
    Ref<Button> startBTN;
    /// These turn to the room panel and back. The panel follows the room, not the buttons, whose requests may fail.
    Calls onEnter, onExit;
    Translated kickedMessage, lostMessage; ///< Say why the room panel has closed by itself.
    // True from just before onEnter until just before onExit.
    bool inRoomPanel = false;
};

} // namespace

void addRoomBrowser(Kinds& kinds) {
    kinds.add<LobbyBrowserUI>("LobbyBrowserUI");
    kinds.add<RoomItem>("RoomItem");
    kinds.add<CustomGamePlayerItem>("CustomGamePlayerItem");
}

} // namespace cinder::match
