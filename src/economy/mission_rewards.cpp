/*
 * Pays for won missions and finished locations and shows the panels that go with them.
 * Proverkareward only brings up a panel; Proverkareward2 adds the coins of a win, doubled while
 * the daily bonus flag is set, and reports to the leaderboard. LocationReward pays rubies under a
 * flag of its own for each location. Amounts and flags go to the prefs, which are saved right
 * after each payment.
 */
#include "common/pop_up.hpp"
#include "common/saved_keys.hpp"
#include "economy/economy_kinds.hpp"
#include "economy/fanfare.hpp"
#include "economy/wallet.hpp"
#include "services/sign_in.hpp"

namespace cinder::economy {
namespace {

constexpr int coinsForAWin = 10;
constexpr int pointsForAWin = 120;

/// Brings a panel of rewards up a second after it starts.
class Proverkareward : public Component {
public:
    static void describe(Kind<Proverkareward>& kind) {
        kind.field("cg1", &Proverkareward::cg1).field("Panelreward", &Proverkareward::panelreward);
    }

    void start() override {
        schedule(1, "Create666", [this] { popIn(*panelreward, *cg1, 0.7f); });
    }

private:
    Ref<CanvasGroup> cg1;
    Ref<Object> panelreward;
};

/// What every win pays: coins once, and leaderboard points each time it is shown to a player who is signed in.
class Proverkareward2 : public Proverkareward {
public:
    static void describe(Kind<Proverkareward2>& kind) {
        kind.inherit<Proverkareward>()
            .field("coin1", &Proverkareward2::plainBadge)
            .field("coin2", &Proverkareward2::doubledBadge)
            .field("coin3", &Proverkareward2::pointsBadge)
            .field("leaderBoard", &Proverkareward2::leaderBoard)
            .handler("On", &Proverkareward2::report);
    }

    // Runs at each enabling, while the coins are paid in start(), so showing the panel again
    // reports again but pays no more coins.
    void enable() override { report(); }

    void start() override {
        // This override replaces the base start(), so without the call the panel would not come
        // up.
        Proverkareward::start();
        Prefs& prefs = world().get<Prefs>();
        // Read once, so that the amount and the badge agree: 20 coins with the doubled badge, or
        // 10 with the plain one.
        const bool doubled = prefs.isSet(saved::coinsDoubled);
        addTo(prefs, saved::coins, doubled ? 2 * coinsForAWin : coinsForAWin);
        prefs.save();
        plainBadge->setActive(!doubled);
        doubledBadge->setActive(doubled);
    }

private:
    void report() {
        SignIn& signIn = world().get<SignIn>();
        Prefs& prefs = world().get<Prefs>();
        if (!signIn.authenticated())
            return;
        // The points and their badge wait for the answer. A failed report changes nothing, and the
        // "On" handler can send it again.
        signIn.reportScore(prefs.get(saved::leaderboardScore), leaderBoard, *this, [this, &prefs](bool success) {
            if (!success)
                return;
            addTo(prefs, saved::leaderboardScore, pointsForAWin);
            prefs.save();
            pointsBadge->show();
        });
    }

    Ref<Object> plainBadge, doubledBadge, pointsBadge;
    std::string leaderBoard = "missions";
};

struct LocationRow {
    std::string_view name;
    int rubies;
    FlagKey taken;
};

// Each number in a name is one above its flag's index. Pairing a location with another flag would
// let an existing save be paid twice, or not at all.
constexpr LocationRow locations[] = {
    {"Rubinlocation1", 10, saved::locationRewards[0]}, {"Rubinlocation2", 20, saved::locationRewards[1]},
    {"Rubinlocation3", 30, saved::locationRewards[2]}, {"Rubinlocation4", 100, saved::locationRewards[3]},
    {"Rubinlocation5", 30, saved::locationRewards[4]}, {"Rubinlocation6", 30, saved::locationRewards[5]},
    {"Rubinlocation7", 30, saved::locationRewards[6]},
};

/// The rubies for finishing a chapter or a survival location, which are paid once in the life of a save.
class LocationReward : public Component {
public:
    explicit LocationReward(const LocationRow& from) : row(from) {}

    static void describe(Kind<LocationReward>& kind, const LocationRow&) {
        kind.field("reward", &LocationReward::reward)
            .field("panelreward", &LocationReward::panelreward)
            .handler("Rubinlocation", &LocationReward::claim);
    }

    // A location already paid takes away its panel and itself. claim() leaves both in place, so
    // they go the next time the scene wakes them.
    void wake() override {
        if (world().get<Prefs>().isSet(row.taken)) {
            panelreward->remove();
            object().remove();
        } else {
            reward->show();
        }
    }

private:
    void claim() {
        Prefs& prefs = world().get<Prefs>();
        // The object is still there after a claim, so a second press has to be stopped here.
        if (prefs.isSet(row.taken))
            return;
        addTo(prefs, saved::rubies, row.rubies);
        prefs.set(row.taken);
        // One save covers the rubies and the flag, so that the payment and its mark are stored
        // together.
        prefs.save();
    }

    // Only a reference, so the row must outlive the component.
    const LocationRow& row;
    Ref<Object> reward, panelreward;
};

} // namespace

void addMissionRewards(Kinds& kinds) {
    kinds.add<Proverkareward>("Proverkareward");
    kinds.add<Proverkareward2>("Proverkareward2");
    kinds.addFamily<LocationReward>(locations);
}

} // namespace cinder::economy
