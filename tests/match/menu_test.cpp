// The online mode's part of the shipped menu, worked by real taps and keys.

#include "common/saved_keys.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_field.hpp"
#include "match/reading.hpp"
#include "match/venue.hpp"

namespace cinder::match {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

// Drives the menu the way a player would. The helpers tap, press or type and then let the venue's
// clock run, because no guest, server or message moves between calls. An expectation after a
// helper therefore reads a screen that has had time to settle.
class OnlineMenu : public testing::Test {
protected:
    // Seconds of virtual time: the first is the usual wait after a tap, the second is for taps
    // that lead to another screen.
    static constexpr double popUp = 0.8, transition = 2.8;

    /// On the main screen.
    Guest& launch(const std::string& nickname) {
        Guest& guest = venue.add("");
        // Saved before the scene opens, so that the menu finds it from the start. An empty
        // nickname saves nothing, which is how a new player's first launch is played.
        if (!nickname.empty())
            guest.world.get<Prefs>().set(saved::nickname, nickname);
        guest.open("MainMenu");
        awaitMenu(guest);
        return guest;
    }
    void awaitMenu(Guest& guest) {
        // The scene's name is asked first, so the start screen is looked up only once the menu is
        // there. Being in the scene is not enough, as the start screen may still cover it.
        venue.runUntil([&] { return guest.scene() == "MainMenu" && !guest["Start screen"].active(); }, 30);
        venue.run(0.5);
    }
    void go(Guest& guest, std::string_view widget, double wait = popUp) {
        guest.hands.tap(guest.hands.shown(widget));
        venue.run(wait);
    }
    void press(Guest& guest, Key key) {
        guest.hands.press(key);
        venue.run(popUp);
    }
    void type(Guest& guest, std::string_view field, const std::string& text) {
        // The tap puts the field in focus, so it has to come before the typing. Typed letters are
        // added to what the field already holds, and enter commits them.
        go(guest, field, 0.1);
        guest.world.get<Input>().type(text);
        press(guest, Key::enter);
    }
    void enterArena(Guest& guest) {
        go(guest, "Play");
        go(guest, "Scrollselectlevel/Arena", transition);
    }
    Guest& inBrowser(const std::string& nickname) {
        Guest& guest = launch(nickname);
        enterArena(guest);
        go(guest, "Custom games");
        return guest;
    }
    void createRoom(Guest& host, bool bots) {
        go(host, "New room");
        // The form opens with bots allowed, so the tap is made only to turn them off.
        if (!bots)
            go(host, "Allow bots");
        go(host, "Create");
    }
    static bool canStart(Guest& guest) { return guest.get<Button>("Start match").interactable; }

    Venue venue;
};

TEST_F(OnlineMenu, ANewPlayerPlaysAQuickMatchWithBotsAndComesBack) {
    Guest& player = launch("");
    // No nickname was saved, so the menu has made one up, and it must have saved it as well as
    // given it to the network.
    EXPECT_THAT(player.network.nickname(), MatchesRegex("Player[0-9]{1,4}"));
    EXPECT_EQ(player.world.get<Prefs>().get(saved::nickname), player.network.nickname());

    enterArena(player);
    go(player, "Change fighter");
    // Cards count from 0, so this is the third, which the match below shows to be Bulwark.
    player.hands.tap(*player["Fighter cards"].children().at(2));
    venue.run(0.1);
    go(player, "Quick match");
    EXPECT_EQ(reading(player["Finding/Found"]), "1/4");
    // Nobody else is on this server, so the other three of the four places can only be filled by
    // bots.
    venue.runUntil([&] { return player.inMatch() && player.match().gameStarted; });
    EXPECT_EQ(player.own().character().data->name, "Bulwark");
    EXPECT_THAT(player.match().getPlayerList(), SizeIs(4));

    // A match runs for about two minutes, far beyond the usual limit of 20 s.
    venue.runUntil([&] { return player["Result/Return"].shown(); }, 125);
    EXPECT_EQ(reading(player["Result/Winner"]), player.match().playerRankings.front());
    EXPECT_THAT(readings(player["Standings"], "Name"), player.match().playerRankings);
    go(player, "Result/Return");
    awaitMenu(player);
    EXPECT_FALSE(player["Online message"].shown());
    EXPECT_EQ(player.get<Image>("Chosen fighter/Icon").picture.name(), "match/portraits/bulwark");
    // The database sits at the root of the world, outside the menu. Loading the menu a second time
    // must neither add another one there nor leave a copy under the menu.
    EXPECT_EQ(std::ranges::count(player.world.root().children(), "Item database", &Object::name), 1);
    EXPECT_FALSE(player.has("Menu/Item database"));

    enterArena(player);
    go(player, "Quick match");
    EXPECT_TRUE(player.network.inRoom());
    go(player, "Cancel search");
    EXPECT_FALSE(player.network.inRoom());
}

TEST_F(OnlineMenu, PlayersMeetChatAndKickInACustomRoomWithMarkupShownAsTyped) {
    // The tag is part of the name. Since reading() drops markup that was obeyed, a label that
    // obeyed this one would read as "Ann", and comparing with the whole string proves that it is
    // shown as typed.
    const std::string sly = "<color=red>Ann";
    Guest& ann = inBrowser(sly);
    createRoom(ann, false);
    EXPECT_FALSE(canStart(ann));
    // The second line tries to close a tag, which must not end any colour that the game itself
    // puts around a name or a line.
    for (const char* line : {"one", "</color>two"})
        type(ann, "Chat field", line);

    Guest& bob = inBrowser("Bob");
    EXPECT_THAT(readings(bob["onemenu/Rooms"], "Name"), ElementsAre(sly));
    go(bob, "Join");
    // Both lines were sent before Bob joined, so the room has to hand its earlier chat to a
    // newcomer. Each line of the transcript starts with a line break, the first one too.
    EXPECT_EQ(reading(bob["Transcript"]), "\n" + sly + ": one\n" + sly + ": </color>two");
    EXPECT_THAT(reading(ann["Transcript"]), testing::EndsWith("two\nBob joined the game."));
    EXPECT_THAT(readings(bob["Members"], "Name"), ElementsAre(sly, "Bob"));
    EXPECT_EQ(reading(bob["Head count"]), "Players (2/4)");
    EXPECT_EQ(reading(bob["Room bots/Value"]), "No");
    EXPECT_TRUE(canStart(ann));
    EXPECT_FALSE(canStart(bob));
    EXPECT_EQ(bob.hands.findShown("Kick"), nullptr);

    go(ann, "Kick");
    EXPECT_THAT(reading(ann["Transcript"]), testing::EndsWith("\nBob left the game."));
    EXPECT_FALSE(bob["tremenu"].shown());
    EXPECT_EQ(reading(bob["Online message/Words"]), "The host has removed you from the room.");
    go(bob, "Dismiss", 3);

    // Ann comes back with the lowest actor number, but Bob is the host by then.
    go(bob, "Join");
    // Bob must be in the room before Ann leaves, so that it lives on and passes to him.
    go(ann, "Leave room");
    go(ann, "Join");
    // The host is listed first, whatever the order of the numbers.
    EXPECT_THAT(readings(ann["Members"], "Name"), ElementsAre("Bob", sly));
    EXPECT_TRUE(canStart(bob));
    // Comings and goings were in her transcript before she left, and neither those nor newer ones
    // may be there when she returns.
    EXPECT_THAT(reading(ann["Transcript"]), testing::Not(testing::HasSubstr("the game.")));

    // Destroys the server while the guests play on, so they have to notice the loss by themselves.
    venue.server.reset();
    venue.runUntil([&] { return ann["Online message"].shown(); });
    EXPECT_EQ(reading(ann["Online message/Words"]), "The connection was lost.");
    EXPECT_FALSE(ann["tremenu"].shown());
}

TEST_F(OnlineMenu, ARoomThatCannotBeMadeSaysSoAndKeepsTheForm) {
    // The form takes the room's name from the nickname, so a second Ann asks for a name that is
    // taken. The first one stays in her room, which keeps it taken.
    createRoom(inBrowser("Ann"), true);
    Guest& namesake = inBrowser("Ann");
    createRoom(namesake, true);
    EXPECT_EQ(reading(namesake["Online message/Words"]), "Custom game creation failed. A room of that name exists.");
    go(namesake, "Dismiss");
    EXPECT_FALSE(namesake["Online message"].shown());
    EXPECT_TRUE(namesake["twomenu"].shown());
}

TEST_F(OnlineMenu, TheFormsChoicesReachTheMatchAndALostServerBringsTheMenuBack) {
    Guest& ann = inBrowser("Ann");
    go(ann, "New room");
    go(ann, "Map choice/Prev");
    // The form starts at four places, so one step up makes five. With bots left allowed, Ann's
    // match then has five participants though she is the only human.
    go(ann, "Size choice/Next");
    go(ann, "Create");
    go(ann, "Start match");
    venue.runUntil([&] { return ann.inMatch() && ann.match().gameStarted; });
    EXPECT_TRUE(ann["Polar Relay"].shown());
    EXPECT_THAT(ann.match().getPlayerList(), SizeIs(5));

    venue.server.reset();
    // Here the loss comes in the middle of a match, so the guest must find its way to the main
    // screen before the message can be read.
    awaitMenu(ann);
    EXPECT_EQ(reading(ann["Online message/Words"]), "You've been disconnected from the game!");
    go(ann, "Dismiss");
    // There is still no server, so the arena has to say that it is offline.
    enterArena(ann);
    EXPECT_TRUE(ann["Offline"].shown());
}

TEST_F(OnlineMenu, ATypedNicknameIsKeptAndABlankOneIsNot) {
    Guest& player = launch("A");
    enterArena(player);
    // The field already holds "A", so typing "sh" makes "Ash".
    type(player, "Profile/Nickname", "sh");
    EXPECT_EQ(player.world.get<Prefs>().get(saved::nickname), "Ash");
    EXPECT_EQ(player.network.nickname(), "Ash");

    // Without this the spaces would be added to "Ash", and the name would not be blank.
    player.get<TextField>("Profile/Nickname").setText("");
    type(player, "Profile/Nickname", "  ");
    EXPECT_THAT(player.network.nickname(), MatchesRegex("Player[0-9]+"));
}

TEST_F(OnlineMenu, TheWardrobeShowsOneFigureOfTheChosenFighter) {
    Guest& player = launch("Ann");
    go(player, "Wardrobe", transition);
    go(player, "Change fighter");
    player.hands.tap(*player["Fighter cards"].children().at(1));
    venue.run(0.2);
    // The earlier figure must be gone from the stand, not merely hidden behind the new one.
    EXPECT_THAT(player["Stand"].children(), SizeIs(1));
    EXPECT_TRUE(player["Stand/Viper"].shown());
    EXPECT_TRUE(player["Hats"].children().front()->findBelow("Icon")->get<Image>().live());
    EXPECT_FALSE(player["Hats"].children().back()->findBelow("Icon")->get<Image>().live());
}

TEST_F(OnlineMenu, EveryPanelFitsInEveryLanguage) {
    // Sixteen wide letters make a name that strains the labels. This host stays in the room
    // throughout the loop, so that every language has a room to join and a long name to show.
    createRoom(inBrowser(std::string(16, 'W')), true);
    for (int language = 1; language <= 5; ++language) {
        Guest& guest = venue.add("");
        guest.world.get<Prefs>().set(saved::chosenLanguage, language);
        guest.open("MainMenu");
        awaitMenu(guest);
        // Checks the texts after every tap, so a failure names the widget and the language.
        const auto visit = [&](std::initializer_list<std::string_view> widgets, double wait = popUp) {
            for (const std::string_view widget : widgets) {
                go(guest, widget, wait);
                EXPECT_THAT(guest.overflowingTexts(), IsEmpty()) << "after " << widget << " in language " << language;
            }
        };
        visit({"Wardrobe"}, transition);
        press(guest, Key::escape);
        enterArena(guest);
        // The order matters: each tap needs the screen that the ones before it have left, such as
        // "Join" after the form is closed.
        visit({"Rules", "Panelvoprospvp/Close", "Change fighter", "Fighter card", "Quick match", "Cancel search",
               "Custom games", "New room", "twomenu/Close", "Join", "Leave room"});
        // Takes this game off the list that the venue advances, so that the next language does not
        // have to run the earlier ones too.
        venue.unplug(guest);
    }
}

} // namespace
} // namespace cinder::match
