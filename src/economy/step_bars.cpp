/*
 * Implements the upgrade bars of the guns, the items and the car, and registers them by component
 * name. A click moves a saved fill on by a fixed step, raises the stats that this fill pays for,
 * and sets a separate done flag once the cap is reached. Guns and items share one class driven by
 * a table, while the car moves three fills together under its own rules. The caller must ask
 * `complete` before `updateProgress`, since a click does not test the flag itself.
 */
#include "common/saved_keys.hpp"
#include "economy/economy_kinds.hpp"
#include "economy/upgrade_bar.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

#include <algorithm>

// Which click pays follows from 32-bit sums and exact comparisons, and saves carry those very fills: keep them floats.

namespace cinder::economy {
namespace {

/// Moves a saved fill on by a step, and returns it.
float advance(Prefs& prefs, FloatKey key, float step) {
    // `savedFill` has already brought the old value into range, so only the top can be passed
    // here: 0.99 and a step of 0.03 give 1.
    const float fill = std::min(savedFill(prefs, key) + step, 1.0f);
    prefs.set(key, fill);
    return fill;
}

struct StepBarRow {
    std::string_view name;
    saved::StepBarKeys keys;
    Stat stat;
    float step, cap;
    int raise = 1;
    std::vector<float> payingFills = {}; ///< With none, every click pays.
    // Added on the click that reaches the cap, whether or not that fill is a paying one: the
    // medkit gets 3 at 0.4, which its list leaves out.
    int lastBonus = 0;
};

// clang-format off
std::vector<StepBarRow> stepBars() {
    using namespace saved;
    return {
        {"UpdateAK47",             ak74.bar,        ak74.magazines,        0.03f, 0.56f},
        {"UpdateM4a1",             m4a1.bar,        m4a1.magazines,        0.01f, 0.35f},
        {"UpdateMP5",              mp5.bar,         mp5.magazines,         0.01f, 0.45f},
        {"UpdateScar",             scar.bar,        scar.magazines,        0.01f, 0.35f},
        {"UpdateScorpion",         scorpion.bar,    scorpion.magazines,    0.01f, 0.41f},
        {"UpdateUzi",              uzi.bar,         uzi.magazines,         0.01f, 0.54f},
        {"Updateakms",             akms.bar,        akms.magazines,        0.01f, 0.35f},
        {"Updateasval",            asVal.bar,       asVal.magazines,       0.03f, 0.35f},
        {"Updatebenelly",          benelli.bar,     benelli.magazines,     0.03f, 0.25f},
        {"Updatedesert",           desertEagle.bar, desertEagle.magazines, 0.02f, 0.19f},
        {"Updateremington",        remington.bar,   remington.magazines,   0.02f, 0.21f},
        {"Updaterockethero",       heroRocketBar,   heroRocketDamage,      0.01f, 0.5f,  10},
        {"Updatemisslerockethero", heroMissileBar,  heroMissileDamage,     0.01f, 0.6f,  10},
        {"UpdateGrenate",          grenadeBar,      grenades,              0.01f, 0.15f, 1, {0.11f, 0.12f, 0.14f}},
        {"UpdateMedkit",           medkitBar,       medkitHealing,         0.03f, 0.4f,  3,
         {0.13f, 0.16f, 0.19f, 0.22f, 0.25f, 0.28f, 0.31f, 0.34f, 0.37f}, 3},
    };
}
// clang-format on

/// The bar of a gun or an item. Each click fills it by a step, up to a cap.
class StepBar : public UpgradeBar {
public:
    // Only a reference is kept, so the row has to outlive the bar.
    explicit StepBar(const StepBarRow& from) : row(from) {}

    static void describe(Kind<StepBar>& kind, const StepBarRow&) {
        kind.field("fillBg", &StepBar::fillBg).field("but", &StepBar::but).optional("statLabel", &StepBar::statLabel);
    }

    void enable() override { showState(); }

    bool complete() const override { return prefs().isSet(row.keys.done); }

    void updateProgress() override {
        const float fill = advance(prefs(), row.keys.fill, row.step);
        // A listed fill pays only when the running sum is exactly that float; a different step
        // would change which clicks pay.
        if (row.payingFills.empty() || std::ranges::count(row.payingFills, fill) > 0)
            row.stat.raise(prefs(), row.raise);
        // Not a test for equality, because a step can jump over the cap: from 0.54, a step of 0.03
        // gives 0.57 where the cap is 0.56. From here on `complete` goes by the flag, not the
        // fill.
        if (fill >= row.cap) {
            row.stat.raise(prefs(), row.lastBonus);
            prefs().set(row.keys.done);
        }
        showState();
    }

private:
    void showState() {
        fillBg->setFill(savedFill(prefs(), row.keys.fill));
        if (statLabel)
            statLabel->setText(row.stat.text(prefs()));
        but->setActive(!complete());
    }

    const StepBarRow& row;
    Ref<Image> fillBg;
    Ref<Object> but;
    Ref<Text> statLabel;
};

/// The car's three bars, which fill together: health, speed and the gun's magazine.
class Car1update : public UpgradeBar {
public:
    static void describe(Kind<Car1update>& kind) {
        kind.field("fillBg", &Car1update::fillBg)
            .field("fillBg2", &Car1update::fillBg2)
            .field("fillBg3", &Car1update::fillBg3)
            .field("but", &Car1update::but)
            .optional("statLabels", &Car1update::statLabels);
    }

    void enable() override { showState(); }

    bool complete() const override { return prefs().isSet(saved::carUpgradesDone); }

    void updateProgress() override {
        constexpr float step = 0.01f;
        const float fill = advance(prefs(), saved::carHealthFill, step);
        const float speedFill = advance(prefs(), saved::carSpeedFill, step);
        // The gun's fill is only stored and shown; the other two decide what is raised.
        advance(prefs(), saved::carGunFill, step);

        // These tests do not exclude each other. The click that brings the health fill to 0.47
        // passes both this one's successors from 0.4 and from 0.47, and so adds 10 to health, 10
        // to speed and 10 to the magazine.
        if (fill == 0.13f)
            raise({10, 10, 5});
        if (fill == 0.15f || fill == 0.3f)
            raise({5, 10, 5});
        if (fill >= 0.4f)
            raise({0, 10, 5});
        if (fill >= 0.47f) {
            raise({10, 0, 5});
            prefs().set(saved::carUpgradesDone);
        }
        // Goes by the speed bar, whose saved fill can differ from the health bar's, and adds to
        // what the click has already raised.
        if (speedFill >= 0.5599998f)
            raise({0, 10, 0});
        showState();
    }

private:
    // The amounts in `raise` and the `statLabels` follow this same order: health, speed, magazine.
    static std::array<Stat, 3> stats() { return {saved::carMaxHealth, saved::carSpeed, saved::carGunMagazine}; }

    void raise(std::array<int, 3> amounts) {
        for (std::size_t i = 0; i < amounts.size(); ++i)
            stats()[i].raise(prefs(), amounts[i]);
    }

    void showState() {
        fillBg->setFill(savedFill(prefs(), saved::carHealthFill));
        fillBg2->setFill(savedFill(prefs(), saved::carSpeedFill));
        fillBg3->setFill(savedFill(prefs(), saved::carGunFill));
        for (std::size_t i = 0; i < statLabels.size(); ++i)
            if (statLabels[i])
                statLabels[i]->setText(stats()[i].text(prefs()));
        but->setActive(!complete());
    }

    Ref<Image> fillBg, fillBg2, fillBg3;
    Ref<Object> but;
    std::array<Ref<Text>, 3> statLabels;
};

/// Marks a car that has no upgrades of its own.
class SharedCarUpgrades : public Component {};

} // namespace

void addStepBars(Kinds& kinds) {
    kinds.addFamily<StepBar>(stepBars());
    kinds.add<Car1update>("Car1update");
    // Each name gets an empty component that is no `UpgradeBar`, and so has no fill and no done
    // flag.
    for (const char* name : {"Car2update", "Car3update", "Car4update", "Car5update"})
        kinds.add<SharedCarUpgrades>(name);
}

} // namespace cinder::economy
