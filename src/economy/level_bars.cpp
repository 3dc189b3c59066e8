/*
 * Runs the bars that level up skills and heroes, with one LevelBar class driven by tables of rows.
 * A click goes through updateProgress(), which writes the new fill first and, when the bar is
 * full, lets levelUp() raise the level, the stat and the flags. showLevel() then draws from the
 * saved values, and fillRoutine() animates the step. The prefs hold the state, so a bar that is
 * enabled again can draw itself from them alone.
 */
#include "common/saved_keys.hpp"
#include "economy/economy_kinds.hpp"
#include "economy/upgrade_bar.hpp"
#include "economy/wallet.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace cinder::economy {
namespace {

constexpr float perClick = 0.1f;
constexpr float fillSeconds = 0.1f;
constexpr float drainSeconds = 0.2f;
constexpr int milestoneLevel = 5;

struct Raise {
    int level;
    int amount;
};

struct LevelBarRow {
    std::string_view name;
    saved::LevelBarKeys keys;
    // The level at which the bar is complete and its `top` flag is set.
    int cap;
    Stat stat = {};
    std::vector<Raise> raises = {};
    // Added on reaching the cap, on top of any raise listed for that level.
    int lastBonus = 0;
    /// Set at level 5, from where on the bar offers `but2` in place of `but`. `but3` holds both.
    std::optional<FlagKey> milestone = {};
};

std::vector<Raise> each(int amount, std::initializer_list<int> levels) {
    std::vector<Raise> raises;
    for (const int level : levels)
        raises.push_back({level, amount});
    return raises;
}

// clang-format off
std::vector<LevelBarRow> skillBars() {
    return {
        {"Rocket", saved::rocketBar,    50, saved::rocketDamage, each(50, {3, 7, 10, 13, 20, 25, 35, 45}), 50},
        {"Napalm", saved::napalmBar,    50, saved::napalmDamage, each(50, {3, 7, 10, 13, 17, 20, 25, 30, 35}), 50},
        {"Medkit", saved::carMedkitBar, 45, saved::carMedkitHealing,
         {{3, 2}, {5, 3}, {7, 2}, {10, 3}, {13, 2}, {16, 3}, {25, 3}, {30, 2}, {35, 3}, {43, 3}}, 2},
        {"Shield", saved::shieldBar,    10},
        {"Mina",   saved::mineBar,      10},
    };
}
// clang-format on

std::vector<LevelBarRow> heroBars() {
    constexpr std::array<std::string_view, saved::heroes.size()> names{
        "Plone",      "Pltwo",      "Pltre",      "Plfour",     "Plfive",     "Plsix",
        "Plseven",    "Pleight",    "Plnine",     "Plten",      "Pleleven",   "Pltwente",
        "Plthirteen", "Plfourteen", "Plfivetean", "Plsexteans", "Ploneseven", "Plvosemcin"};
    constexpr std::array milestones{saved::hero1Milestone, saved::hero2Milestone};

    std::vector<LevelBarRow> rows;
    for (std::size_t hero = 0; hero < names.size(); ++hero) {
        const saved::HeroKeys& keys = saved::heroes[hero];
        LevelBarRow row{names[hero], keys.bar, 90, keys.maxHealth};
        // The first two heroes have a milestone and get raises from level 2 on; the others start
        // theirs at 10 or later.
        if (hero < milestones.size()) {
            row.raises = each(5, {2, 4, 5, 10, 15, 20, 25, 30, 40, 45, 50, 70, 80});
            row.milestone = milestones[hero];
        } else {
            row.raises = each(5, {10, 15, 20, 25, 30, 40, 45, 50, 60, 70, 80});
            // levelUp() looks only at the level just reached, so raises at or below the fallback
            // level have no use. With a fallback of 20, those at 10, 15 and 20 go and 25 comes
            // first.
            std::erase_if(row.raises, [&](Raise raise) { return raise.level <= keys.bar.level.fallback; });
        }
        rows.push_back(row);
    }
    return rows;
}

/// The bar of a skill or a hero. Ten clicks fill it and raise its level, and some levels raise a stat.
class LevelBar : public UpgradeBar {
public:
    explicit LevelBar(const LevelBarRow& from) : row(from) {}

    static void describe(Kind<LevelBar>& kind, const LevelBarRow& row) {
        kind.field("textlevel", &LevelBar::textlevel)
            .field("fillBg", &LevelBar::fillBg)
            .field("fillBg2", &LevelBar::fillBg2)
            .field("but", &LevelBar::but)
            .optional("effects", &LevelBar::effects)
            .field("Shooter", &LevelBar::shooter)
            .optional("statLabel", &LevelBar::statLabel);
        // showLevel() uses these two under the same condition, so the two places must change
        // together.
        if (row.milestone)
            kind.field("but2", &LevelBar::but2).field("but3", &LevelBar::but3);
    }

    void enable() override {
        fillBg->setFill(savedFill(prefs(), row.keys.fill));
        showLevel();
    }

    void drawMarks(Marks& marks) const override { marks.circle(shooter->position(), 0.3f, {1, 1, 0, 1}); }

    bool complete() const override { return prefs().isSet(row.keys.top); }

    void updateProgress() override {
        const float from = savedFill(prefs(), row.keys.fill), to = from + perClick;
        // What goes past full carries over to the next level: 0.95 + 0.1 is saved as about 0.05.
        prefs().set(row.keys.fill, to >= 1 ? to - 1 : to);
        if (to >= 1)
            levelUp();
        // A quick second click must not leave two routines moving the same bar. The progress is
        // already saved, so stopping one loses only its animation.
        stop(routine);
        if (live())
            routine = run(fillRoutine(from, to));
    }

private:
    void levelUp() {
        // The level goes up before the raises are compared, so a raise at 3 is paid on going from
        // 2 to 3.
        addTo(prefs(), row.keys.level, 1);
        const int level = prefs().get(row.keys.level);
        for (const Raise raise : row.raises)
            if (raise.level == level)
                row.stat.raise(prefs(), raise.amount);
        if (row.milestone && level == milestoneLevel)
            prefs().set(*row.milestone);
        // For the Rocket row, level 45 adds 50 through its raises, and level 50 adds the last 50
        // here.
        if (level >= row.cap) {
            prefs().set(row.keys.top);
            row.stat.raise(prefs(), row.lastBonus);
        }

        // Has to follow the flags above, because it reads the milestone and `top` back from the
        // prefs.
        showLevel();
        if (effects)
            world().copy(effects, {.parent = &*shooter});
    }

    void showLevel() {
        textlevel->setNumber(prefs().get(row.keys.level));
        if (statLabel)
            statLabel->setText(row.stat.text(prefs()));
        fillBg->setEnabled(!complete());
        fillBg2->setEnabled(complete());
        // With a milestone, `but` shows up to level 4 and `but2` from 5 until the cap, where
        // `but3` goes off and takes both with it.
        if (row.milestone) {
            const bool passed = prefs().isSet(*row.milestone);
            but->setActive(!passed);
            but2->setActive(passed && !complete());
            but3->setActive(!complete());
        } else if (complete()) {
            but->hide();
        }
    }

    /// Only the picture: it fills, and if that makes it full it drains to what is left over.
    Routine fillRoutine(float from, float to) {
        // A step from 0.9 to 1 takes 0.3 seconds: 0.1 to fill, then 0.2 to drain from 1 to 0. A
        // step that does not fill the bar takes 0.1.
        const float length = to >= 1 ? fillSeconds + drainSeconds : fillSeconds;
        for (float time = world().clock.dt; time < length; time += world().clock.dt) {
            fillBg->setFill(time < fillSeconds ? std::lerp(from, to, time / fillSeconds)
                                               : to - (time - fillSeconds) / drainSeconds);
            co_await nextFrame();
        }
        // The loop ends before its last frame reaches the full length, so the exact value is set
        // here.
        fillBg->setFill(savedFill(prefs(), row.keys.fill));
    }

    // Only a reference, so the row must outlive the bar.
    const LevelBarRow& row;
    Ref<Text> textlevel, statLabel;
    Ref<Image> fillBg, fillBg2;
    Ref<Object> but, but2, but3, shooter;
    Template effects;
    RoutineId routine{};
};

} // namespace

void addLevelBars(Kinds& kinds) {
    kinds.addFamily<LevelBar>(skillBars());
    kinds.addFamily<LevelBar>(heroBars());
}

} // namespace cinder::economy
