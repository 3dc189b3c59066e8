/*
 * Plays random input for a long stretch of virtual time to find crashes, negative balances and
 * growing memory. Every scene but the match is visited once, then rounds follow: the menu, three
 * missions and a match, each entered on purpose and then left to random input. A round ends in the
 * same scene, where the heap is compared with its size after the first round. Trouble is thrown as
 * an exception, and time passes only by advancing the session.
 */
#include "common/saved_keys.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hands.hpp"
#include "net/scene/network.hpp"
#include "playtest/commands.hpp"
#include "playtest/shipped.hpp"

#ifdef CINDERFRONT_JEMALLOC
#include <jemalloc/jemalloc.h>
#else
#include <malloc.h>
#endif

namespace cinder::playtest {
namespace {

/// Lists and pools keep the size of their busiest moment, which a later round may beat by a little.
constexpr double mebibytesOfGrowth = 1;

double mebibytesInUse() {
#ifdef CINDERFRONT_JEMALLOC
    // The allocator's figures are those of its last epoch: a new one brings them up to date.
    std::uint64_t epoch = 1;
    // Goes in as the room for the answer and comes back as its length, so it is set again for the
    // second query.
    std::size_t size = sizeof epoch;
    std::size_t allocated = 0;
    if (mallctl("epoch", &epoch, &size, &epoch, size) != 0 ||
        mallctl("stats.allocated", &allocated, &(size = sizeof allocated), nullptr, 0) != 0)
        throw std::runtime_error{"the allocator keeps no figures"};
    return static_cast<double>(allocated) / (1 << 20);
#else
    // Large blocks are mapped on their own and counted only in the second figure, so both are
    // needed. 52428800 bytes come out as 50.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
#endif
}

/// Taps, drags, keys, pauses and resizes, with no idea of what it is doing.
class Monkey {
public:
    Monkey(Session& of, std::uint64_t seed) : session(of), world(of.world), random(seed) {}

    void playFor(double seconds) {
        // Measured on the world's clock, and checked between acts, so the last wait may run a
        // little over.
        for (const double end = world.clock.realTime + seconds; world.clock.realTime < end;) {
            act();
            wait(random.between(0.02f, 0.3f));
        }
        // Presses and releases are separate rolls, so keys and fingers may still be down here.
        input.loseFocus();
    }

    /// Left to itself it would seldom get out of the menu.
    void enter(const std::string& scene) {
        if (auto* network = world.find<net::Network>())
            network->disconnect();
        wait(0.1);
        // Drops whatever scale the play before has left.
        world.clock.scale = 1;
        world.get<Scenes>().load(scene);
        wait(0.1);
    }

    void enterMatch() {
        enter("MainMenu");
        // Each button may take a while to appear. A null from findShown makes tryTap fail, and
        // waitUntil asks again.
        for (const char* name : {"Play", "Scrollselectlevel/Arena", "Quick match"})
            waitUntil(name, [&] { return tryTap(hands.findShown(name)); });
        waitUntil("the match", [&] { return world.get<Scenes>().currentName() == "Match"; });
    }

    void sitOutMatch() {
        // If random play has already left the match, the first check ends this.
        waitUntil("the end of the match", [&] {
            tryTap(hands.findShown("Result/Return"));
            return world.get<Scenes>().currentName() != "Match";
        });
    }

private:
    void act() {
        constexpr Vec2 sizes[] = {{1280, 720}, {1024, 768}, {2520, 1080}, {640, 360}, {720, 1280}, {97, 64}};
        const int finger = random.below(3);
        const auto key = static_cast<Key>(random.below(keyCount));
        // The limits add up: 25 to 39 is a touch down, so 15 rolls in 100. Ups and moves may come
        // for a finger that is not down. The last roll pauses and resumes at once, so the app
        // never stays paused.
        const int roll = random.below(100);
        if (roll < 25)
            tapAnyButton();
        else if (roll < 40)
            input.touchDown(finger, anywhere());
        else if (roll < 50)
            input.touchMove(finger, anywhere());
        else if (roll < 60)
            input.touchUp(finger);
        else if (roll < 75)
            input.keyDown(key);
        else if (roll < 90)
            input.keyUp(key);
        else if (roll < 94)
            input.moveMouse(anywhere());
        else if (roll < 96)
            input.turnWheel(random.between(-3, 3));
        else if (roll < 98)
            input.type("<color=#f00>Ё\"%s{}");
        else if (roll < 99)
            world.get<Screen>().size = sizes[random.below(std::size(sizes))];
        else
            for (const bool paused : {true, false})
                world.pauseApp(paused);
    }

    Vec2 anywhere() { return world.get<Screen>().size * Vec2{random.between(0, 1), random.between(0, 1)}; }

    void tapAnyButton() {
        std::vector<Button*> buttons = world.root().findAllWithin<Button>();
        // Dropped before the draw, so that the pick falls on a button that can be tapped.
        std::erase_if(buttons, [&](Button* button) { return !button->live() || !hands.canReach(button->object()); });
        if (!buttons.empty())
            tryTap(&buttons[static_cast<std::size_t>(random.below(static_cast<int>(buttons.size())))]->object());
    }

    bool tryTap(Object* widget) {
        if (!widget || !hands.canReach(*widget))
            return false;
        hands.tap(*widget);
        return true;
    }

    void wait(double seconds) {
        for (long frame = 0; frame < session.frameAt(seconds); ++frame)
            session.advance();
        // Checked after every wait, so a bad balance shows up close to the input that caused it.
        const Prefs& prefs = world.get<Prefs>();
        if (prefs.get(saved::coins) < 0 || prefs.get(saved::rubies) < 0)
            throw std::runtime_error{"a balance is negative"};
    }

    void waitUntil(std::string_view what, const std::function<bool()>& done) {
        // Sixty tries of 3 s give up after 180 s of the world's clock. The condition may itself
        // tap, so it is asked once a try.
        for (int tries = 0; tries < 60; ++tries) {
            wait(3);
            if (done())
                return;
            tryTap(hands.findShown("Not now")); // The rating prompt.
        }
        throw std::runtime_error{fmt::format("could not get to {} in {}", what, world.get<Scenes>().currentName())};
    }

    Session& session;
    World& world;
    Random random;
    // This and the hands are made from the world, so they must be declared after it.
    Input& input = world.get<Input>();
    Hands hands{world};
};

} // namespace

bool monkey(const SessionOptions& options, double minutes, Console console) {
    Session session{options, console};
    World& world = session.world;
    const std::vector<std::string> missions = shippedMissions();
    Monkey monkey{session, options.seed};
    // Separate from the monkey's own generator, so the choice of missions and balances does not
    // depend on how many rolls its play has used.
    Random random{options.seed};

    // A world keeps the description of every picture that it has met, so meet them all before measuring.
    for (const std::string& scene : shippedScenes())
        if (scene != "Match")
            monkey.enter(scene);

    std::optional<double> firstUse;
    // Tested between rounds only. A round plays for at least 120 + 3 × 40 + 60 = 300 s, so a short
    // limit is overrun rather than cutting one off.
    while (world.clock.realTime < minutes * 60) {
        // Enough to buy something, and little enough to run out.
        world.get<Prefs>().set(saved::coins, random.below(5000));
        world.get<Prefs>().set(saved::rubies, random.below(500));
        monkey.enter("MainMenu");
        monkey.playFor(120);
        for (int i = 0; i < 3; ++i) {
            monkey.enter(missions[static_cast<std::size_t>(random.below(static_cast<int>(missions.size())))]);
            monkey.playFor(40);
        }
        // Random resizes may have left a screen as small as 97 by 64, while the way to the match
        // needs certain buttons within reach.
        world.get<Screen>().size = Screen::reference;
        monkey.enterMatch();
        monkey.playFor(60);
        monkey.sitOutMatch();

        monkey.enter("Logo");
        const double inUse = mebibytesInUse();
        console.out << fmt::format("{:.0f} s\t{:.1f} MiB\n", world.clock.realTime, inUse) << std::flush;
        // The first round sets the mark and later ones keep it, so slow growth adds up: from 80
        // MiB, anything above 81 fails.
        firstUse = firstUse.value_or(inUse);
        if (inUse > *firstUse + mebibytesOfGrowth)
            throw std::runtime_error{"memory grows from scene to scene"};
    }
    return session.end();
}

} // namespace cinder::playtest
