/*
 * Runs several complete games and a server in one process on a clock that moves only in tick().
 * Tests gather guests with meet() or play(), cause hits with strike(), and pass time with run() or
 * runUntil(), all of which come down to ticks. Guests are kept in a list, so references to them
 * outlive additions and unplugging. A guest talks to the server through the lossy link if there is
 * one, and directly otherwise.
 */
#include "match/venue.hpp"

#include "engine/scene/scenes.hpp"

namespace cinder::match {

namespace keys = net::keys;

Guest::Guest(const std::string& nickname, const net::Address& server, std::uint64_t seed)
    : Stage([](Kinds& kinds) { kinds.add<Notes>("Notes"); }, seed) {
    world.log.redirect([this](Log::Level level, std::string_view line) {
        // An error in any guest's log fails the test that is running, while warnings are collected
        // for tests to count.
        EXPECT_NE(level, Log::Level::error) << line;
        if (level == Log::Level::warning)
            warnings.emplace_back(line);
    });
    network.settings.server = server;
    network.setNickname(nickname);
    // Lets the master take everyone along when it loads the match.
    network.followLoadsOf("Match");
}

std::array<int, 3> Guest::figures(int id) {
    const Participant who = match().getPlayerInstance(id);
    // Kills of -1 cannot be a real count, so an unknown id does not pass for a player without a
    // score.
    return who ? std::array{who->kills, who->deaths, who->otherScore} : std::array{-1, -1, -1};
}

std::string Guest::scene() {
    return world.get<Scenes>().currentName();
}

// Guests are seeded one after another from seed * 100: seed 1 gives 100, 101 and so on, so venues
// with different seeds share none below a hundred guests.
Venue::Venue(std::optional<net::LinkQuality> quality, std::uint64_t seed) : nextSeed(seed * 100) {
    // Port 0 lets the system pick a free one, so the guests must ask the server, or the link, for
    // the address.
    server.emplace(net::ServerSettings{.address = {.port = 0}}, [this] { return now; });
    if (quality)
        link.emplace(
            server->address(), [this] { return now; }, *quality);
}

Guest& Venue::add(const std::string& nickname) {
    Guest& guest = guests.emplace_back(nickname, link ? link->address() : server->address(), nextSeed++);
    // A guest added late starts at the venue's time and not at its own zero.
    guest.world.clock.realTime = now;
    return guest;
}

void Venue::unplug(const Guest& guest) {
    // Moves the guest without destroying it, so it sends no farewell, and tick() no longer reaches
    // it. Later guests move down by one index.
    silent.splice(silent.end(), guests,
                  std::ranges::find_if(guests, [&](const Guest& each) { return &each == &guest; }));
}

Guest& Venue::connected(const std::string& nickname) {
    Guest& guest = add(nickname);
    guest.network.connect("0.1");
    runUntil([&] { return guest.network.isReady(); });
    return guest;
}

void Venue::meet(const Fixture& fixture) {
    const std::size_t bots = fixture.botLooks.size();
    net::Properties room{keys::map, fixture.map};
    // The three lists run in parallel, with one entry for each bot. Without bots they are left
    // out.
    if (bots > 0)
        room.set(keys::botNames, std::vector<std::string>(bots, "Bot"))
            .set(keys::botScores, std::vector(bots, Vec3{0}))
            .set(keys::botCharacters, fixture.botLooks);

    for (const std::string& nickname : fixture.humans) {
        net::Network& network = connected(nickname).network;
        guests.back().world.get<Input>().hasTouchScreen = fixture.touchScreens;
        if (guests.size() == 1)
            network.createRoom({"Room", static_cast<int>(fixture.humans.size() + bots) + fixture.sparePlaces, room});
        else
            network.joinRoom("Room");
        // Waiting here before the next guest connects is what makes the ids follow the order of
        // the names and the first guest the master.
        runUntil([&] { return network.inRoom(); });
        // The score of -1 says that this player is not ready yet.
        network.setPlayerProperties(network.actor(),
                                    net::Properties(keys::score, -1).set(keys::character, fixture.humanLook));
    }
    // Gives everybody's properties time to go round before a match reads them.
    run(1);
    // The shared scene is loaded by the master and followed by the others, while any other scene
    // has to be opened by each guest itself.
    if (fixture.scene == "Match")
        guests.front().network.loadLevel(fixture.scene);
    else
        std::ranges::for_each(guests, [&](Guest& guest) { guest.open(fixture.scene); });
    runUntil([&] { return std::ranges::all_of(guests, &Guest::inMatch); });
    tick();
}

void Venue::play(const Fixture& fixture) {
    meet(fixture);
    runUntil([&] { return guests.back().match().gameStarted; });
    // Fighters start out invulnerable, so hits before this would do nothing.
    run(guests.front().match().invulnerabilityDuration + 0.3);
}

Guest& Venue::arriveLate(const std::string& nickname) {
    Guest& guest = connected(nickname);
    guest.network.joinRoom("Room");
    runUntil([&] { return guest.inMatch(); });
    return guest;
}

void Venue::strike(Guest& attackersClient, int attacker, int victim, std::vector<int> blows) {
    if (blows.empty())
        blows.assign(2, attackersClient.match().hardestBlow);
    for (Guest& guest : guests) {
        if (!guest.inMatch())
            continue;
        GameManager& match = guest.match();
        const Participant by = match.getPlayerInstance(attacker);
        // Each client's witness hears of the blows before the damage is claimed, since claims that
        // nobody witnessed are turned down. A client without the victim's fighter is passed over.
        if (const PlayerController* target = match.getPlayerControllerOfPlayer(match.getPlayerInstance(victim)))
            for (const int damage : blows)
                match.witness.sawBlow({.by = by, .damage = damage, .from = target->centre(), .to = target->centre()},
                                      guest.world.clock.time);
    }
    for (const int damage : blows)
        attackersClient.fighter(victim).applyDamage(attacker, damage, false);
}

void Venue::tick() {
    // Time moves first, so that link, server and guests all work at the same moment. Link and
    // server may be missing, as tests destroy the server on purpose.
    now += Stage::frameTime;
    if (link)
        link->poll();
    if (server)
        server->poll();
    for (Guest& guest : guests)
        guest.frames(1);
}

void Venue::run(double seconds) {
    // Rounds to whole frames, so less than half a frame runs nothing.
    for (long frames = std::lround(seconds / Stage::frameTime); frames > 0; --frames)
        tick();
}

void Venue::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again before the limit is looked at, so
    // one that comes true on the last frame still counts.
    for (const double end = now + seconds; !condition(); tick())
        if (now >= end)
            throw std::runtime_error{fmt::format("waited for {} s in vain, until {:.2f} s", seconds, now)};
}

} // namespace cinder::match
