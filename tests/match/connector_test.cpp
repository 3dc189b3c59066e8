/*
 * Puts guests into a small lobby scene and checks how rooms are searched for, filled with bots,
 * joined, started and left. A test calls a guest's Connector, lets the venue's clock run, then
 * reads the outcome from room properties, from panels or from the message in the DataCarrier.
 * Expected moments are worked out from the delays in the scene text, so a change there moves them
 * too.
 */
#include "match/lobby/connector.hpp"
#include "match/lobby/data_carrier.hpp"
#include "match/venue.hpp"

namespace cinder::match {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class InTheLobby : public testing::Test {
protected:
    // Returns while the guest is still offline, so that a test can act before the connection is
    // made; online() waits for it. Equal minimum and maximum creation times fix the gap between
    // bots at 2 seconds, which the timed tests count on.
    Guest& enter(const std::string& nickname) {
        Guest& guest = venue.add(nickname);
        guest.load(R"(
            { name = "Lobby", components = { { "Connector", gameSceneName = "Match", maps = { "Only" }, createBots = true,
              startCreatingBotsAfter = 1, minBotCreationTime = 2, maxBotCreationTime = 2, botPrefixes = { "Bot" },
              findingMatchPanel = ref "Finding", ButtonPvp = ref "Find", Noinet = ref "Offline" } } },
            { name = "Finding" }, { name = "Find" }, { name = "Offline" })");
        return guest;
    }
    Guest& online(const std::string& nickname) {
        Guest& guest = enter(nickname);
        venue.runUntil([&] { return guest.network.isReady(); });
        return guest;
    }
    static Connector& lobby(Guest& guest) { return *guest.world.single<Connector>(); }
    // A room whose property isn't set reads as one without bots; at(0) and front() still need a
    // bot to be there.
    static std::vector<std::string> bots(Guest& guest) {
        return guest.network.room().properties.get(net::keys::botNames).value_or(std::vector<std::string>{});
    }

    Venue venue;
};

TEST_F(InTheLobby, AQuickMatchAskedForBeforeTheConnectionFillsWithNumberedBotsAndLoads) {
    Guest& ann = enter("Ann");
    lobby(ann).findMatch();
    // The request has to outlive the wait: at 1.9 seconds there is still no connection to search
    // through.
    venue.run(1.9);
    EXPECT_EQ(ann.network.state(), net::Network::State::disconnected);

    venue.runUntil([&] { return ann.inMatch(); });
    // Connecting takes 2 seconds, bot making starts 1 later, and three bots come 2 seconds apart:
    // 9 in all. With Ann they make four, and the match loads.
    EXPECT_NEAR(venue.now, 2 + 1 + 3 * 2, 0.4);
    // Skips the letters "Bot". The starting number isn't fixed, only the counting: after Bot41
    // come Bot42 and Bot43.
    const int first = std::stoi(bots(ann).at(0).substr(3));
    EXPECT_THAT(bots(ann), ElementsAre(bots(ann)[0], fmt::format("Bot{}", first + 1), fmt::format("Bot{}", first + 2)));
    EXPECT_FALSE(ann.network.room().open);
}

TEST_F(InTheLobby, SaysOnceWhyTheServerTurnsThisAddressAway) {
    // Has to come before the first guest enters: Ann then takes the one connection allowed, and
    // with no rooms allowed her search is refused.
    venue.server.emplace(net::ServerSettings{.address = {.port = 0}, .connectionsPerAddress = 1, .roomsPerAddress = 0},
                         [this] { return venue.now; });
    Guest& ann = online("Ann");
    lobby(ann).findMatch();
    venue.run(1);
    // Taking the message out leaves it empty, so a text found there later has been said anew.
    EXPECT_EQ(std::exchange(ann.world.get<DataCarrier>().message, {}), "Too many games are open from your address.");

    Guest& bob = enter("Bob");
    venue.runUntil([&] { return !bob.world.get<DataCarrier>().message.empty(); });
    EXPECT_EQ(std::exchange(bob.world.get<DataCarrier>().message, {}),
              "The server takes no more players from your address.");
    venue.run(6);
    EXPECT_EQ(bob.world.get<DataCarrier>().message, "") << "it goes on trying, and does not say it again";
    EXPECT_FALSE(bob.network.isReady());
}

TEST_F(InTheLobby, BotStepsEndWithTheirRoom) {
    Guest& ann = online("Ann");
    lobby(ann).findMatch();
    venue.runUntil([&] { return bots(ann).size() == 1; });
    lobby(ann).cancelMatchmaking();
    venue.run(0.2);
    EXPECT_TRUE(ann["Find"].shown());

    lobby(ann).createCustomGame(0, 4, false);
    // Longer than the 1 + 3 * 2 = 7 seconds that fill a quick match, so a step left over from the
    // first room would show as a bot.
    venue.run(8);
    EXPECT_TRUE(lobby(ann).isInCustomGame());
    EXPECT_THAT(bots(ann), IsEmpty());
    EXPECT_EQ(lobby(ann).totalPlayerCount(), 1);
}

TEST_F(InTheLobby, ANewMasterGoesOnFillingTheWaitingRoom) {
    Guest &ann = online("Ann"), &bob = online("Bob");
    lobby(ann).findMatch();
    venue.runUntil([&] { return bots(ann).size() == 1; });
    lobby(bob).findMatch();
    venue.run(0.3);
    EXPECT_EQ(lobby(bob).totalPlayerCount(), 3);
    const std::string firstBot = bots(ann).front();

    // Bob takes over a room that holds one bot. He needs two more to make four, and the first must
    // still lead the list.
    lobby(ann).cancelMatchmaking();
    venue.runUntil([&] { return bob.inMatch(); });
    ASSERT_THAT(bots(bob), SizeIs(3));
    EXPECT_EQ(bots(bob).front(), firstBot);
}

TEST_F(InTheLobby, OnlyCustomRoomsAreListedAndOneWithBotsIsFilledAtItsStart) {
    Guest &ann = online("Ann"), &bob = online("Bob"), &cat = online("Cat");
    lobby(ann).createCustomGame(0, 4, true);
    lobby(cat).findMatch();
    venue.run(1.5);
    ASSERT_THAT(bob.network.rooms(), SizeIs(2));
    ASSERT_THAT(lobby(bob).rooms, ElementsAre(Field(&net::RoomListing::name, "Ann")));

    lobby(bob).joinCustomGame(lobby(bob).rooms[0]);
    venue.run(1);
    lobby(bob).startCustomGame();
    venue.run(1);
    EXPECT_FALSE(ann.inMatch()) << "only the master starts it";
    lobby(ann).startCustomGame();
    venue.runUntil([&] { return bob.inMatch(); });
    EXPECT_THAT(bob.match().getPlayerList(), SizeIs(4));
}

TEST_F(InTheLobby, BotsWearTheLooksThatNobodyWearsWhileThereAreAny) {
    Guest &ann = online("Ann"), &bob = online("Bob");
    for (Guest* guest : {&ann, &bob}) {
        for (const char* name : {"Ranger", "Viper", "Bulwark"})
            guest->world.get<DataCarrier>().characters.push_back(std::make_shared<CharacterData>(name));
        // Both wear look 1, which leaves 0 and 2. Five places less two humans make three bots, so
        // the third has to repeat a look, and is taken off before the free ones are compared.
        guest->world.get<DataCarrier>().chosenCharacter = 1;
    }
    lobby(ann).createCustomGame(0, 5, true);
    venue.run(1);
    lobby(bob).joinCustomGame(lobby(bob).rooms.at(0));
    venue.run(1);
    lobby(ann).startCustomGame();
    venue.runUntil([&] { return bob.inMatch(); });

    auto looks = bob.network.room().properties.get(net::keys::botCharacters).value();
    ASSERT_THAT(looks, SizeIs(3));
    EXPECT_THAT(looks[2], testing::AllOf(testing::Ge(0), testing::Lt(3)));
    looks.pop_back();
    EXPECT_THAT(looks, testing::UnorderedElementsAre(0, 2));
}

TEST_F(InTheLobby, ACustomRoomWithoutBotsWaitsUntilItIsFull) {
    Guest &ann = online("Ann"), &bob = online("Bob");
    lobby(ann).createCustomGame(0, 2, false);
    venue.run(1);
    lobby(ann).startCustomGame();
    venue.run(2);
    EXPECT_FALSE(ann.inMatch());
    lobby(bob).joinCustomGame(lobby(bob).rooms.at(0));
    // Ann's earlier start still holds: Bob's arrival alone sets the match off.
    venue.runUntil([&] { return ann.inMatch() && bob.inMatch(); });
}

TEST_F(InTheLobby, AFailedJoinIsToldAndLeadsToNoOtherRoom) {
    Guest &ann = online("Ann"), &bob = online("Bob");
    lobby(ann).createCustomGame(0, 4, false);
    venue.run(1);
    lobby(bob).joinCustomGame({.name = "Nobody"});
    venue.run(1);
    EXPECT_NE(bob.world.get<DataCarrier>().message, "");
    EXPECT_FALSE(bob.network.inRoom());
}

TEST_F(InTheLobby, ALostConnectionEndsTheSearchAndIsMadeAgain) {
    Guest& ann = online("Ann");
    lobby(ann).findMatch();
    venue.run(1);
    EXPECT_FALSE(ann["Offline"].shown());

    ann.network.disconnect();
    venue.run(0.1);
    EXPECT_TRUE(ann["Offline"].shown());
    EXPECT_FALSE(ann["Finding"].shown());
    venue.runUntil([&] { return !ann["Offline"].shown(); }, 2.2);
}

} // namespace
} // namespace cinder::match
