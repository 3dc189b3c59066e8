#include "economy/catalogue.hpp"
#include "economy/economy_kinds.hpp"
#include "economy/named_objects.hpp"
#include "engine/ui/button.hpp"

namespace cinder::economy {
namespace {

struct LockedPlace {
    FlagKey open;
    std::string_view cover, button;
};

constexpr LockedPlace places[] = {
    {saved::location2, "z1", "bl1"},
    {saved::location3, "z2", "bl2"},
    {saved::location4, "z3", "bl3"},
};

/// A hero who is not for sale. The `hint` says how to get them.
struct EarnedHero {
    FlagKey owned;
    std::string_view hint, lock, card, upgrade;
};

constexpr EarnedHero earnedHeroes[] = {
    {saved::heroes[1].owned, "linehero2", "blockhero2", "hero2", "heroupdate2"},
    {saved::heroes[4].owned, "linehero5", "BlockPlayer5", "UnlockPlayer5", "heroupdate5"},
    {saved::heroes[8].owned, "linehero9", "BlockPlayer9", "UnlockPlayer9", "heroupdate9"},
};

/// Shows the bought guns, the open locations and the earned heroes when the menu opens.
///
/// Its gun fields have the shop's names the other way round: give a `Select…` field the buy button, and a `by…` field
/// the select button.
class ScrollButtonmenu0 : public NamedObjects {
public:
    static void describe(Kind<ScrollButtonmenu0>& kind) {
        for (const catalogue::Item& gun : catalogue::guns)
            declare(kind, {gun.buy, gun.select, upgradeRow(gun)});
        for (const LockedPlace& place : places)
            declare(kind, {place.cover, place.button});
        for (const EarnedHero& hero : earnedHeroes)
            declare(kind, {hero.hint, hero.lock, hero.card, hero.upgrade});
    }

    void start() override {
        const Prefs& prefs = world().get<Prefs>();
        for (const catalogue::Item& gun : catalogue::guns) {
            if (!prefs.isSet(gun.owned))
                continue;
            if (!gun.upgrade.empty())
                named(upgradeRow(gun)).show();
            named(gun.select).hide();
            named(gun.buy).get<Button>().switchOn();
        }
        for (const LockedPlace& place : places) {
            named(place.cover).setActive(!prefs.isSet(place.open));
            named(place.button).get<Button>().setEnabled(prefs.isSet(place.open));
        }
        for (const EarnedHero& hero : earnedHeroes) {
            const bool owned = prefs.isSet(hero.owned);
            named(hero.hint).setActive(!owned);
            named(hero.lock).setActive(!owned);
            named(hero.card).setActive(owned);
            named(hero.upgrade).setActive(owned);
        }
    }

private:
    static std::string_view upgradeRow(const catalogue::Item& gun) {
        return gun.upgrade == "UpdateScorpions" ? "UpdateScorpi" : gun.upgrade;
    }
};

/// Shows one hero's card locked or unlocked, by a flag of its own.
class BuyGuns : public NamedObjects {
public:
    static void describe(Kind<BuyGuns>& kind) { declare(kind, {"BlockPlayer", "UnlockPlayer", "Tabl"}); }

    void wake() override {
        const bool unlocked = world().get<Prefs>().isSet(saved::secondHeroShownUnlocked);
        named("Tabl").setActive(!unlocked);
        named("BlockPlayer").setActive(!unlocked);
        named("UnlockPlayer").setActive(unlocked);
    }
};

} // namespace

void addBelongings(Kinds& kinds) {
    kinds.add<ScrollButtonmenu0>("ScrollButtonmenu0");
    kinds.add<BuyGuns>("BuyGuns");
}

} // namespace cinder::economy
