#include "common/steps.hpp"
#include "engine/physics/contact.hpp"
#include "hero/hero_kinds.hpp"

namespace cinder::hero {
namespace {

using namespace steps;

/// A crate's tag, and the fields that hold what belongs to its gun.
struct Crate {
    const char *tag, *gun, *label, *box, *click, *firing;
};

constexpr Crate crates[]{
    {"AK47", "AK47", "PatronAK47", "AK47box", "clickAK47", "AK47Shoot"},
    {"M16", "M16", "PatronM16", "M16box", "clickM16", "M16Shoot"},
    {"Sniper", "Sniper", "PatronSniper", "Sniperbox", "clickSniper", nullptr},
    {"Shotgun", "Shotgun", "PatronShotgun", "Shotgunbox", "clickShotgun", nullptr},
    {"UZITWO", "Uzito", "PatronUzitwo", "Usitwobox", "clickUsitwo", "Uzi2Shoot"},
    {"M15", "M15", "PatronM15", "M15box", "clickM15", "M15Shoot"},
};

/// A step for each crate, named by its tag. `takeHold` poses the arms.
StepTable crateSteps(const Action& takeHold) {
    StepTable table;
    for (const Crate& crate : crates) {
        std::vector<Action> actions{hide("GRANATA", "PistolTwoo", "PatronPistoltwo")};
        for (const Crate& other : crates) {
            if (&other == &crate)
                continue;
            actions.push_back(hide(other.gun, other.label));
            if (other.firing)
                actions.push_back(hide(other.firing));
        }
        actions.insert(actions.end(), {takeHold, show(crate.gun), hide(crate.box), switchOn("SoundSource", crate.click),
                                       show(crate.label)});
        table.push_back({crate.tag, std::move(actions)});
    }
    return table;
}

/// On the hero: touching a weapon crate switches to its gun at once, and changes no count.
class CrateOpener : public Scripted {
public:
    using Scripted::Scripted;
    static void describe(Kind<CrateOpener>& kind, const Script& script) { kind.inherit<Scripted>(script); }

    void triggerBegan(const Contact& contact) override { runStep({contact.tag(), false}); }
};

} // namespace

void addCrateKinds(Kinds& kinds) {
    const Action twoHanded = all({show("Uparm", "forearm", "hand"), hide("Uparm2", "forearm2", "move_L_shoulder")});
    kinds.addFamily<CrateOpener>(
        std::array{Script{"Ammo", crateSteps(all({}))}, Script{"Ammo2", crateSteps(twoHanded)}});
}

} // namespace cinder::hero
