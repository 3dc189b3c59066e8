/*
 * Plays matches in the shipped scene and checks what is on each guest's screen: counts, clock,
 * kill feed, boards, bars, damage numbers, emotes and touch buttons. The fixture either gathers
 * the players before the countdown or starts with the match under way; blows then go through the
 * venue, and a short run lets the other clients hear of them before their objects are read. Places
 * on the screen are compared in pixels, with y growing upwards.
 */
#include "common/saved_keys.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect.hpp"
#include "match/display/emotes.hpp"
#include "match/reading.hpp"
#include "match/venue.hpp"

namespace cinder::match {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped scene, in an arena without a pit. Nobody moves unless a test says so.
class Display : public testing::Test {
protected:
    static constexpr int ann = 0, bob = 1, cat = 2;
    // The name carries a markup tag, and the expected lines hold the tag as plain letters. A name
    // therefore has to be shown as typed, not obeyed.
    const std::string bobsName = "<color=red>Bob";

    void meet() { venue.meet({.humans = {"Ann", bobsName, "Cat"}, .scene = "Match"}); }
    void play() { venue.play({.humans = {"Ann", bobsName, "Cat"}, .scene = "Match"}); }
    /// Brings the victim down, unless a damage is given.
    void hit(int victim, int by, std::optional<int> damage = {}) {
        // An empty list of damages stands for the fatal blow. The victim comes first in this
        // helper's parameters, while strike() takes the striker first.
        venue.strike(venue[by], by, victim, damage ? std::vector{*damage} : std::vector<int>{});
        venue.run(0.3);
    }
    std::vector<std::string> feedOf(int id) { return readings(venue[id]["Kill feed"]); }
    // Throws rather than returning null, so a missing bar ends the test with its name in the
    // message. The reference is good only while the fighter has its bar.
    Object& barOf(int id, const std::string& name) {
        for (const auto& bar : venue[id]["Floating bars"].children())
            if (reading(*bar->findBelow("Name")) == name)
                return *bar;
        throw std::runtime_error{name + " has no bar"};
    }

    Venue venue;
};

TEST_F(Display, CountsDownRunsTheClockTicksAndCallsADraw) {
    meet();
    Guest& own = venue[bob];
    EXPECT_TRUE(own["Waiting"].shown());
    for (const std::string count : {"3", "2", "1", "Fight!"}) {
        // The count isn't there from the start, so has() is asked before it is read.
        venue.runUntil([&] { return own.has("In play/Count") && reading(own["In play/Count"]) == count; }, 2);
        EXPECT_EQ(own["Counters"].shown(), count == "Fight!");
    }
    EXPECT_FALSE(own["Waiting"].shown());

    // Seconds are cut off, not rounded: just under 65.7 reads 1:05, where rounding would give
    // 1:06. Red begins somewhere between the last two samples, so 11.3 is still plain and 9.2 is
    // red.
    for (const auto& [left, shown] : {std::pair{65.7, "1:05"}, {11.3, "0:11"}, {9.2, "0:09"}}) {
        venue.runUntil([&] { return own.match().remainingTime < left; }, 60);
        EXPECT_EQ(reading(own["Clock/Time"]), shown);
        EXPECT_EQ(own.get<Text>("Clock/Time").colour == Colour(1, 0, 0), left < 11);
    }

    venue.runUntil([&] { return own["Result"].shown(); });
    EXPECT_EQ(reading(own["Result/Winner"]), "Draw!");
    EXPECT_FALSE(own["Result/Wins"].shown() || own["In play"].shown() || own["Scoreboard"].shown());
    venue.run(3);
    EXPECT_TRUE(own["Scoreboard"].shown());
}

TEST_F(Display, TellsEachPlayerOfKillsFromTheirOwnSideAndKeepsTheBoards) {
    play();
    // Bob's first kill brings 1 point and no feat. The second, 0.3 seconds later, is a double kill
    // worth 2, which makes the 3 in the standings below.
    hit(ann, bob);
    EXPECT_FALSE(venue[bob]["Multikill"].shown());
    hit(cat, bob);
    EXPECT_THAT(feedOf(ann), ElementsAre("You've been killed by " + bobsName, bobsName + " killed Cat"));
    EXPECT_THAT(feedOf(bob), ElementsAre("You killed Ann!", "You killed Cat!"));
    EXPECT_EQ(reading(venue[bob]["Multikill/Feat"]), "Double kill! (+2)");
    EXPECT_NEAR(venue[bob].get<SoundSource>("Kill sound").pitch, 1.06, 1e-4);
    EXPECT_TRUE(venue[ann]["Fallen"].shown());
    EXPECT_EQ(reading(venue[ann]["Fallen/Seconds"]), "3");

    EXPECT_EQ(reading(venue[cat]["Leaderboard/Name"]), bobsName);
    // The key is pressed and not let go, because the scoreboard shows while it is held.
    venue[cat].world.get<Input>().keyDown(Key::tab);
    venue.run(0.1);
    EXPECT_TRUE(venue[cat]["Scoreboard"].shown());
    EXPECT_THAT(readings(venue[cat]["Standings"], "Score"), ElementsAre("3", "0", "0"));
    EXPECT_THAT(readings(venue[cat]["Standings"], "Deaths"), ElementsAre("0", "1", "1"));

    // Long enough for the old feed lines to fade and for Ann to be back, so the next lines are
    // read on their own.
    venue.run(6);
    EXPECT_THAT(feedOf(ann), IsEmpty());
    EXPECT_FALSE(venue[ann]["Fallen"].shown());
    hit(bob, bob);
    venue[cat].hands.press(Key::escape);
    venue.run(0.1);
    venue[cat].hands.tap(venue[cat].hands.shown("Quit"));
    venue.run(0.3);
    EXPECT_THAT(feedOf(ann), ElementsAre(bobsName + " committed suicide", "Cat left the match"));
    EXPECT_THAT(feedOf(bob), ElementsAre("You've committed suicide!", "Cat left the match"));
    EXPECT_THAT(readings(venue[ann]["Standings"], "Name"), ElementsAre(bobsName, "Ann"));
}

TEST_F(Display, ABarRidesOverItsFighterAndGoesWithIt) {
    play();
    hit(bob, ann, 25);
    Object& bar = barOf(bob, bobsName);
    EXPECT_FLOAT_EQ(bar.findBelow("Health/Fill")->get<Image>().fill(), 0.75f);
    EXPECT_GT(venue[bob].get<Image>("In play/Hurt").colour.a, 0.5f);
    EXPECT_EQ(venue[ann].get<Image>("In play/Hurt").colour.a, 0);

    // He is in the air when the distance is measured, so a bar that stayed where he had stood
    // would fail.
    venue[bob].world.get<Input>().keyDown(Key::space);
    venue.run(0.2);
    const Vec2 above = centreOnScreen(bar) - centreOnScreen(venue[bob].own().object());
    EXPECT_NEAR(above.x, 0, 0.1);
    EXPECT_NEAR(above.y, 110, 20);

    hit(bob, ann);
    EXPECT_THAT(readings(venue[ann]["Floating bars"], "Name"), testing::UnorderedElementsAre("Ann", "Cat"));
}

TEST_F(Display, TheBarsOfFightersWhoStandTogetherStackUp) {
    play();
    const std::array<std::string, 3> names{"Ann", bobsName, "Cat"};
    /// How high each bar rides over its fighter, on Ann's screen, lowest first.
    const auto risesAt = [&](float apart) {
        const Vec2 spot = venue[ann].own().position();
        for (const int fighter : {bob, cat})
            venue[fighter].own().teleport(spot + Vec2{apart * static_cast<float>(fighter), 0});
        venue.run(1);
        std::vector<float> rises;
        for (int id = 0; id < 3; ++id)
            rises.push_back(centreOnScreen(barOf(ann, names[id])).y -
                            centreOnScreen(venue[ann].fighter(id).object()).y);
        std::ranges::sort(rises);
        return rises;
    };
    const std::vector<float> together = risesAt(0.8f);
    EXPECT_GT(together[1] - together[0], 26);
    EXPECT_GT(together[2] - together[1], 26);
    // With nobody near, the bars have no reason to stack, and all three ride equally high.
    const std::vector<float> apart = risesAt(-12);
    EXPECT_NEAR(apart[2] - apart[0], 0, 1);

    // At the edge of the view, the name is still read whole.
    venue[cat].own().teleport({Camera::main(venue[ann].world)->visible().max.x - 0.2f, venue[cat].own().position().y});
    venue.run(0.5);
    const Object& name = *barOf(ann, "Cat").findBelow("Name");
    // The text is centred on its object, so half its width reaches the right edge. The lower limit
    // of 40 pixels from the border proves that the name really was at the edge, and didn't pass by
    // being far from it.
    const float right = centreOnScreen(name).x + name.get<Text>().widthOf(U"Cat") / 2;
    EXPECT_LE(right, venue[ann].world.get<Screen>().size.x);
    EXPECT_GT(right, venue[ann].world.get<Screen>().size.x - 40);
}

TEST_F(Display, ABarHighInTheViewGoesBelowTheClockAndTheBoard) {
    play();
    World& seen = venue[ann].world;
    const Box view = Camera::main(seen)->visible();
    const std::pair<float, std::string> cases[] = {{0.5f, "Clock"}, {0.06f, "Leaderboard"}};
    for (const auto& [across, board] : cases) {
        SCOPED_TRACE(board);
        // Where its name would ride at the height of the boards.
        venue[cat].own().teleport({view.min.x + across * view.size().x, view.max.y - 0.24f * view.size().y});
        // Kept short because Cat has been put in mid-air and soon falls away from the height under
        // test.
        venue.run(0.05);
        const Object& name = *barOf(ann, "Cat").findBelow("Name");
        const Box said = Box::around(centreOnScreen(name), {name.get<Text>().widthOf(U"Cat"), 20});
        const Object& covered = venue[ann][board];
        const Box kept = ontoScreen(covered)(Rect::of(covered));
        // Two boxes overlap when each begins before the other ends, on both axes. One gap on
        // either axis is enough to pass here, and the next check asks that the gap be the one
        // below the board.
        EXPECT_FALSE(said.min.x < kept.max.x && kept.min.x < said.max.x && said.min.y < kept.max.y &&
                     kept.min.y < said.max.y);
        EXPECT_LT(said.max.y, kept.min.y) << "it goes below";
        EXPECT_GT(said.min.y, 0);
    }
}

TEST_F(Display, DamageNumbersInQuickSuccessionAreNeverReadAsOne) {
    play();
    World& seen = venue[ann].world;
    // The damages add up to 69, so Bob lives through them and his fighter stays. They come 0.06
    // seconds apart, close enough for the first numbers to be still in view when the last appears.
    for (const int damage : {40, 10, 12, 7}) {
        venue[ann].fighter(bob).applyDamage(ann, damage, false);
        venue.run(0.06);
    }
    for (int frame = 0; frame < 30; ++frame) {
        std::vector<Box> numbers;
        // Hidden numbers are passed over, since they can't be read together with another.
        for (Text* text : seen.root().findAllWithin<Text>())
            if (text->object().name() == "Damage" && text->object().shown()) {
                // Its digits, 30 high, rather than its rectangle.
                const Vec2 scale = ontoScreen(text->object()).scale();
                numbers.push_back(Box::around(centreOnScreen(text->object()),
                                              Vec2{text->widthOf(fromUtf8(text->text())), 24} * scale));
            }
        for (std::size_t i = 0; i < numbers.size(); ++i)
            for (std::size_t j = i + 1; j < numbers.size(); ++j) {
                const Box& a = numbers[i];
                const Box& b = numbers[j];
                ASSERT_FALSE(a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y)
                    << "frame " << frame;
            }
        // The numbers move, so the pairs are compared again in each of the 30 frames, half a
        // second in all.
        venue.run(1.0 / 60);
    }
}

TEST_F(Display, TheKillFeedStaysOnTheScreenAsItsLinesComeIn) {
    play();
    Guest& own = venue[cat];
    // Strikes directly instead of through hit(), whose 0.3 seconds would let the line's entrance
    // go by unwatched.
    venue.strike(venue[bob], bob, ann);
    float furthest = 0;
    for (int frame = 0; frame < 30; ++frame, venue.tick())
        for (const auto& line : own["Kill feed"].children())
            furthest = std::max(furthest, ontoScreen(*line)(Rect::of(*line).max).x);
    // Guards against an empty proof: had no line come in near the right border, the limit below
    // would hold for nothing.
    EXPECT_GT(furthest, 1000);
    EXPECT_LE(furthest, own.world.get<Screen>().size.x);
}

TEST_F(Display, AnEmoteWaitsForItsCooldownAndThenGetsItsWholeTime) {
    play();
    // Looked up on Bob's client, so the emotes that Ann picks have to cross the network to be
    // seen.
    const auto bubbles = venue[bob].world.root().findAllWithin<EmotePopup>();
    Object& bubble = (*std::ranges::find(bubbles, Ref{venue[bob].fighter(ann)}, &EmotePopup::owner))->object();
    const auto emote = [&](Key key, double wait) {
        venue[ann].hands.press(key);
        venue.run(wait);
        const bool open = bubble.findBelow("Bubble")->get<Animator>().state() == "open";
        return open ? bubble.findBelow("Face")->get<Sprite>().picture.name() : "";
    };
    // The second press comes 1 second after the first and is refused; the third, at 2.2, is taken.
    // At 5.0 its face is still open, though the first emote's time is long over, so a new emote
    // must not inherit the old closing time. The last press is a key without an emote, and by 5.4
    // the bubble is shut.
    EXPECT_EQ(emote(Key::digit1, 1), "match/emotes/laugh");
    EXPECT_EQ(emote(Key::digit2, 1.2), "match/emotes/laugh");
    EXPECT_EQ(emote(Key::digit3, 2.8), "match/emotes/anger");
    EXPECT_EQ(emote(Key::tab, 0.4), "");
}

TEST_F(Display, TouchControlsWorkTheFighterOnlyOnceTheMatchIsOn) {
    venue.meet({.scene = "Match", .touchScreens = true});
    Guest& own = venue[ann];
    const auto tap = [&](const std::string& button) {
        own.hands.tap(own.hands.shown("Touch controls/" + button));
        venue.run(0.2);
    };
    venue.run(0.2);
    // A throw before the start must cost nothing: both grenades are still there once the match is
    // on, and the same tap then takes one.
    tap("Throw");
    venue.runUntil([&] { return own.match().gameStarted; });
    EXPECT_EQ(reading(own["Arms in hand/Grenades/Left"]), "2");
    tap("Throw");
    EXPECT_EQ(reading(own["Arms in hand/Grenades/Left"]), "1");

    const float floor = own.own().position().y;
    tap("Jump");
    EXPECT_GT(own.own().position().y, floor + 2);
    tap("Melee");
    EXPECT_THAT(own.timesOf("shown", "Blade"), testing::Not(IsEmpty()));

    tap("Emotes");
    tap("Emote item");
    EXPECT_FALSE(own["Emote list"].shown());
    EXPECT_NE(own.hands.findShown("Flipper"), nullptr);

    own.hands.hold(own.hands.shown("Scores"));
    venue.run(0.1);
    EXPECT_TRUE(own["Scoreboard"].shown());
}

TEST_F(Display, FitsTheLongestNamesInEveryLanguage) {
    // Sixteen wide letters for each of five players; the two kills put such names into the feed
    // and the fallen panel as well.
    venue.play({.humans = std::vector(5, std::string(16, 'W')), .scene = "Match"});
    hit(1, 0);
    hit(2, 0);
    // The counter gives the five guests languages 1 to 5, so one match covers them all. It has
    // already moved on when the message is built, hence the minus one.
    for (int language = 1; Guest & guest : venue.guests) {
        guest.world.get<Prefs>().set(saved::chosenLanguage, language++);
        guest["Display"].hide();
        for (const char* panel : {"Waiting", "Fallen", "Scoreboard", "Match menu", "Result", "Return", "Display"})
            guest[panel].show();
        EXPECT_THAT(guest.overflowingTexts(), IsEmpty()) << "language " << language - 1;
    }
}

} // namespace
} // namespace cinder::match
