/*
 * Drives the front page of the online mode. On starting it restores the saved nickname and hands
 * it to the network. Pressing the match button passes the request to the `Connector`, and each
 * frame then reads the state of the network and the room to update the player count and the
 * loading panel. Messages left in the `DataCarrier` are taken out and shown in a pop-up.
 */
#include "match/menu/match_menu.hpp"

#include "common/saved_keys.hpp"
#include "engine/prefs/prefs.hpp"
#include "match/lobby/connector.hpp"
#include "match/lobby/data_carrier.hpp"

namespace cinder::match {

void SampleMainMenu::describe(Kind<SampleMainMenu>& kind) {
    kind.field("playerNameInput", &SampleMainMenu::playerNameInput)
        .field("matchmakingPlayerCountText", &SampleMainMenu::matchmakingPlayerCountText)
        .field("findingMatchPanel", &SampleMainMenu::findingMatchPanel)
        .field("loadingPanel", &SampleMainMenu::loadingPanel)
        .field("messagePopupObj", &SampleMainMenu::messagePopupObj)
        .field("messagePopupText", &SampleMainMenu::messagePopupText)
        .field("characterSelectionPanel", &SampleMainMenu::characterSelectionPanel)
        .field("characterIconPresenter", &SampleMainMenu::characterIconPresenter)
        .handler("SetPlayerName", &SampleMainMenu::setPlayerName)
        .handler("FindMatch", &SampleMainMenu::findMatch)
        .handler("Erorcon", &SampleMainMenu::dismissMessage);
}

void SampleMainMenu::start() {
    playerNameInput->setText(world().get<Prefs>().get(saved::nickname));
    // Run even if nothing was saved: it then makes up a name, stores it and tells the network.
    setPlayerName();
}

// Nobody goes nameless: a name also names its player's rooms, and stands in the rankings.
void SampleMainMenu::setPlayerName() {
    // True for an empty name and for one of spaces alone. The new name goes into the field, from
    // which the lines below save and send it.
    if (playerNameInput->text().find_first_not_of(' ') == std::string::npos)
        playerNameInput->setText(fmt::format("Player{}", world().random.below(9999)));
    world().get<Prefs>().set(saved::nickname, playerNameInput->text());
    world().get<net::Network>().setNickname(playerNameInput->text());
}

void SampleMainMenu::findMatch() {
    findingMatchPanel->show();
    world().single<Connector>()->findMatch();
}

void SampleMainMenu::frame(float) {
    using State = net::Network::State;
    const net::Network& network = world().get<net::Network>();
    // Bots count as players here: two people and one bot in a room for four show as 3/4. Outside a
    // room the text is fixed.
    matchmakingPlayerCountText->setText(
        network.inRoom()
            ? fmt::format("{}/{}", world().single<Connector>()->totalPlayerCount(), network.room().maxPlayers)
            : "1/4");
    loadingPanel->setActive(network.state() == State::joining || network.state() == State::leaving);

    // A reference, so that emptying it below clears the carrier's own message. Each message thus
    // opens the pop-up once, and it stays closed after being dismissed.
    if (std::string& message = world().get<DataCarrier>().message; !message.empty()) {
        messagePopupObj->show();
        messagePopupText->setText(escapeMarkup(std::exchange(message, {})));
    }
}

} // namespace cinder::match
