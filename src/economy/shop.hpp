#pragma once

#include "economy/catalogue.hpp"
#include "economy/named_objects.hpp"
#include "economy/upgrade_bar.hpp"
#include "engine/scene/calls.hpp"
#include "engine/ui/text.hpp"

#include <array>
#include <optional>

namespace cinder::economy {

/// The shop: shows the balances, sells what the catalogue lists, and keeps each button switched off while its price is
/// out of reach. A `Group` on such a button's first child is greyed with it, and a `Price` label below that turns red.
///
/// Every sale checks the balance itself, and reaches storage in one save together with its price.
class Musor : public NamedObjects {
public:
    static void describe(Kind<Musor>& kind);

    void wake() override;
    void frame(float) override;

    /// Saves, and with that whatever the caller has written.
    void addRubins(int value);

private:
    void buyGun(const catalogue::Item& gun);
    void buyHero(const catalogue::Item& hero);
    void buySkill(const catalogue::Item& skill);
    void buyUpgrade(const catalogue::Upgrade& upgrade);
    void buyCoins(const catalogue::CoinPack& pack);
    void buyCoinBonus();
    bool acquire(const catalogue::Item& item);

    void showOwnership(const catalogue::Item& item);
    void showSkill(const catalogue::Item& skill);
    void showLocationRewards();
    void gate(Object& button, const Price& price);
    void displayMoney();
    void coinsave();

    Prefs& prefs() const { return world().get<Prefs>(); }
    UpgradeBar& bar(int number) const { return *bars[static_cast<std::size_t>(number) - 1]; }

    Ref<Text> coins, rubins;
    std::array<Ref<UpgradeBar>, catalogue::barCount> bars;
    Calls onMonetsX;                           ///< Hands over what `MonetsX` has been paid for.
    std::optional<std::array<int, 2>> gatedAt; ///< The coins and rubies that the buttons were last gated for.
};

} // namespace cinder::economy
