#pragma once

#include "lossy_link/lossy_link.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/rules/game_manager.hpp"
#include "net/server/server.hpp"
#include "support/stage.hpp"

#include <list>

namespace cinder::match {

/// A display that only takes notes.
class Notes : public MatchDisplay {
public:
    void someoneKilledSomeone(const PlayerInstance& dying, const PlayerInstance& killer) override {
        deaths.emplace_back(dying.playerID, killer.playerID);
    }
    void displayMessage(const std::string& message, MessageType) override { messages.push_back(message); }
    void updateBoards() override {}
    void spawnFloatingBar(PlayerController&) override {}
    void hurt() override {}
    bool isMenuShown() const override { return menuShown; }

    std::vector<std::pair<int, int>> deaths; ///< The ids of victim and killer.
    std::vector<std::string> messages;
    bool menuShown = false;
};

/// One player's copy of the game.
struct Guest : Stage {
    Guest(const std::string& nickname, const net::Address& server, std::uint64_t seed);

    GameManager& match() { return *world.single<GameManager>(); }
    bool inMatch() { return static_cast<bool>(world.single<GameManager>()); }
    PlayerController& own() { return *match().ourPlayer; }
    /// This client's copy of a participant's fighter, which must be there.
    PlayerController& fighter(int id) {
        return *Ref{match().getPlayerControllerOfPlayer(match().getPlayerInstance(id))};
    }
    /// Kills, deaths and other score.
    std::array<int, 3> figures(int id);
    Notes& notes() { return get<Notes>("Notes"); }
    std::string scene();

    net::Network& network = world.get<net::Network>();
    std::vector<std::string> warnings;
};

/// Who meets in a match, on which map, and with what.
struct Fixture {
    std::vector<std::string> humans{"Ann", "Bob"};
    std::vector<int> botLooks;
    std::string scene = MATCH_DATA_DIR "/yard.lua";
    int map = 0;
    int humanLook = 0;
    int sparePlaces = 0;
    bool touchScreens = false;
};

/// A real server, and the games that meet on it, all on one virtual clock.
class Venue {
public:
    /// With a `quality`, every game reaches the server over a link of that quality.
    explicit Venue(std::optional<net::LinkQuality> quality = {}, std::uint64_t seed = 1);

    Guest& add(const std::string& nickname);
    /// Its game freezes for good, without a word to the server.
    void unplug(const Guest& guest);
    Guest& operator[](int index) { return *std::next(guests.begin(), index); }

    /// Puts the players in a room and its scene. The first is master, and their ids count from 0.
    void meet(const Fixture& fixture);
    /// The same, and on until the match is running and nobody is invulnerable.
    void play(const Fixture& fixture = {});
    /// Joins the room that `meet` made, which must be in the scene "Match".
    Guest& arriveLate(const std::string& nickname);

    /// Has every client see a blast of the attacker's on the victim for each blow, and then hits the victim as the
    /// attacker's client would. With no blows given, two of the hardest there are bring down anyone with a shield.
    void strike(Guest& attackersClient, int attacker, int victim, std::vector<int> blows = {});

    void tick();
    void run(double seconds);
    /// Throws if it has not come true in that time.
    void runUntil(const std::function<bool()>& condition, double seconds = 20);

    double now = 0;
    std::optional<net::Server> server;
    std::optional<net::LossyLink> link;
    std::list<Guest> guests;

private:
    Guest& connected(const std::string& nickname);

    std::list<Guest> silent;
    std::uint64_t nextSeed;
};

} // namespace cinder::match
