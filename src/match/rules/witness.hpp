#pragma once

#include "engine/base/math.hpp"
#include "match/rules/player_instance.hpp"

#include <map>
#include <optional>
#include <vector>

namespace cinder::match {

/// One shot of a gun that this client saw fired: one pellet of a spread. A gun's hit is good for one of them.
struct Shot {
    Participant by;
    int weaponId = 0;
    /// Of the gun held before, a moment ago. A shot that left that gun can reach this client after the new one.
    int formerId = 0;
    double until = 0; ///< By the world's clock. Its projectile keeps it on while it flies.
    bool spent = false;
};

/// A knife's swing or a blast that this client saw, against which a hit that is not a gun's is judged. It reaches
/// `reach` around the line from `from` to `to`: the blade's sweep, a shot's flight or the point of a grenade.
struct Blow {
    Participant by;
    int damage = 0; ///< The most that it can take from one fighter.
    Vec2 from{0}, to{0};
    float reach = 0;
    double until = 0; ///< By the world's clock. A shot that bursts keeps it on while it flies.
    std::vector<Participant> struck;
};

/// What this client has seen of the match: the shots, swings and blasts of each participant, and when each fell. A hit
/// sent in a participant's name counts only against something of its own that was seen here, so a client that lies
/// about hits can do no more than an honest one. Times are the world's, and are compared only here.
class Witness {
public:
    /// How long after what this client saw its hit may come. The copies of a shot can end a little before the shot that
    /// its shooter saw, and a hit crosses the wire after the blow.
    static constexpr double lateness = 1;
    /// How much further a fighter may be from a blow than this client sees it: where each client shows a fighter
    /// differs by how far it runs in a stream message's age.
    static constexpr float slack = 3;

    /// The projectile keeps what it is given, to keep it on while it flies.
    std::shared_ptr<Shot> sawShot(const Participant& by, int weaponId, int formerId, double now);
    std::shared_ptr<Blow> sawBlow(Blow blow, double now);
    void sawDeath(const Participant& who, double now) { deaths[who] = now; }

    /// Takes the oldest shot that the hit can be. False if there is none.
    bool takeShot(const Participant& by, int weaponId, double now);
    /// Takes a blow by `by` that reaches `victim`, whose body is `size` across at `centre`, at least that hard. False
    /// if there is none.
    bool takeBlow(const Participant& by, const Participant& victim, Vec2 centre, float size, int damage, double now);
    /// When this client last saw the participant fall.
    std::optional<double> diedAt(const Participant& who) const;

private:
    void forget(double now);

    std::vector<std::shared_ptr<Shot>> shots;
    std::vector<std::shared_ptr<Blow>> blows;
    std::map<Participant, double> deaths;
};

/// Spends a rate of so many a second. The calls that it counts bunch up on the way, where a lost datagram holds up
/// those behind it: over a link that loses a tenth, a second and a half's worth come in at once. So as many as come in
/// `bunching` seconds may build up.
class Allowance {
public:
    static constexpr double bunching = 3;

    /// Whether one more may go at `rate` a second.
    bool take(double rate, double now);

private:
    double left = -1; ///< None yet: full.
    double at = 0;
};

} // namespace cinder::match
