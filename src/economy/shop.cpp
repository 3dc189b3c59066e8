/*
 * Binds the shop's handlers and widgets to the catalogue, and turns clicks into changes of the
 * saved preferences. The rows bound in `describe` come back as arguments of the buy methods, which
 * take the price, write what was bought, then save and refresh the balance labels through
 * `coinsave`. `wake` brings hero and skill widgets in line with what is already owned. `frame`
 * notices a changed balance and gates the priced buttons again, so no sale has to do that itself.
 */
#include "economy/shop.hpp"

#include "engine/render/graphic.hpp"
#include "engine/ui/button.hpp"

#include <utility>

namespace cinder::economy {
namespace {

constexpr Colour outOfReach{0.56f, 0.58f, 0.68f, 1};
// Over 1, so that it comes through the face's grey as the widgets' bright warning red.
constexpr Colour priceOutOfReach{1.78f, 0.82f, 0.6f, 1};

/// The fields of the five marks that say that a location's rubies are still to be won.
std::vector<std::string> rewardMarks(std::size_t location) {
    // The numbers run ten apart up to 41 and five apart from there, so no single stride gives
    // them. Location 4, counted from 0, gets reward46 to reward50. A longer `locationRewards`
    // would still compile, with 0 for the added place, so this list has to grow with it.
    constexpr std::array<int, saved::locationRewards.size()> first{11, 21, 31, 41, 46, 51, 56};
    std::vector<std::string> fields;
    for (int i = 0; i < 5; ++i)
        fields.push_back(fmt::format("reward{}", first[location] + i));
    return fields;
}

} // namespace

void Musor::describe(Kind<Musor>& kind) {
    const auto sell = [&]<class Row, std::size_t count>(const Row(&rows)[count], void (Musor::*buy)(const Row&)) {
        for (const Row& row : rows) {
            // The handler keeps a reference to its row, not a copy, so the catalogue arrays must
            // outlive it.
            kind.handler(row.handler, [&row, buy](Musor& shop) { (shop.*buy)(row); });
            if constexpr (std::is_same_v<Row, catalogue::Item>)
                declare(kind, {row.buy, row.select, row.upgrade});
            else
                declare(kind, {row.button});
        }
    };
    sell(catalogue::guns, &Musor::buyGun);
    sell(catalogue::heroes, &Musor::buyHero);
    sell(catalogue::skills, &Musor::buySkill);
    sell(catalogue::upgrades, &Musor::buyUpgrade);
    sell(catalogue::coinPacks, &Musor::buyCoins);

    // Fields count from 1 and the array from 0: progressBox1 fills `bars[0]`, which `bar(1)`
    // returns.
    for (std::size_t i = 0; i < catalogue::barCount; ++i)
        kind.field(
            fmt::format("progressBox{}", i + 1), [i](Musor & shop) -> auto& { return shop.bars[i]; });
    for (std::size_t location = 0; location < saved::locationRewards.size(); ++location)
        for (const std::string& mark : rewardMarks(location))
            declare(kind, {mark});
    declare(kind, {"monetsx"});

    kind.field("Coins", &Musor::coins)
        .field("Rubins", &Musor::rubins)
        .required("onMonetsX", &Musor::onMonetsX)
        .handler("MonetsX", &Musor::buyCoinBonus)
        .handler("Revardshowvideo", [](Musor& shop) { shop.addRubins(1); })
        .handler("Coinsave", &Musor::coinsave)
        .handler("DisplayMoney", &Musor::displayMoney);
}

void Musor::wake() {
    world().single<Musor>() = this;
    displayMoney();
    showLocationRewards();
    for (const catalogue::Item& hero : catalogue::heroes)
        showOwnership(hero);
    for (const catalogue::Item& skill : catalogue::skills)
        showSkill(skill);
}

void Musor::frame(float) {
    // The gates read nothing but the two balances: until one of them moves, they would only say again what they said.
    const std::array balances{prefs().get(saved::coins), prefs().get(saved::rubies)};
    // Stores the new balances and compares the old ones in one go. An empty `gatedAt` equals no
    // pair, so the first frame always gates.
    if (std::exchange(gatedAt, balances) == balances)
        return;
    for (const std::span<const catalogue::Item> items :
         {std::span<const catalogue::Item>{catalogue::guns}, {catalogue::heroes}, {catalogue::skills}})
        for (const catalogue::Item& item : items)
            gate(named(item.buy), item.price);
    for (const catalogue::Upgrade& upgrade : catalogue::upgrades)
        gate(upgrade.button.empty() ? bar(upgrade.bar).object() : named(upgrade.button), upgrade.price);
    for (const catalogue::CoinPack& pack : catalogue::coinPacks)
        gate(named(pack.button), pack.price);
    gate(named("monetsx"), catalogue::coinBonus);
}

void Musor::addRubins(int value) {
    addTo(prefs(), saved::rubies, value);
    coinsave();
}

void Musor::buyGun(const catalogue::Item& gun) {
    if (!acquire(gun))
        return;
    named(gun.select).get<Button>().switchOn();
    named(gun.buy).hide();
    if (!gun.upgrade.empty())
        named(gun.upgrade).show();
}

void Musor::buyHero(const catalogue::Item& hero) {
    if (acquire(hero))
        showOwnership(hero);
}

void Musor::buySkill(const catalogue::Item& skill) {
    if (acquire(skill))
        showSkill(skill);
}

void Musor::buyUpgrade(const catalogue::Upgrade& upgrade) {
    // The order matters: a complete bar ends the sale before `pay` can take anything.
    if (bar(upgrade.bar).complete() || !upgrade.price.pay(prefs()))
        return;
    bar(upgrade.bar).updateProgress();
    coinsave();
}

void Musor::buyCoins(const catalogue::CoinPack& pack) {
    if (!pack.price.pay(prefs()))
        return;
    addTo(prefs(), saved::coins, pack.coins);
    coinsave();
}

void Musor::buyCoinBonus() {
    if (!catalogue::coinBonus.pay(prefs()))
        return;
    // Comes before the save, so that what these calls write to the preferences is stored together
    // with the price.
    onMonetsX();
    coinsave();
}

bool Musor::acquire(const catalogue::Item& item) {
    // Ownership is tested first, so a second click on something owned costs nothing.
    if (prefs().isSet(item.owned) || !item.price.pay(prefs()))
        return false;
    prefs().set(item.owned);
    coinsave();
    return true;
}

void Musor::showOwnership(const catalogue::Item& item) {
    const bool owned = prefs().isSet(item.owned);
    named(item.buy).setActive(!owned);
    named(item.select).setActive(owned);
    named(item.upgrade).setActive(owned);
}

// Relies on its order: `showOwnership` shows the upgrade button of an owned skill, and only after
// that can a complete bar hide it. Each skill's `upgrade` must match the button of a row in
// `catalogue::upgrades`, because the search result is used directly.
void Musor::showSkill(const catalogue::Item& skill) {
    showOwnership(skill);
    // A skill's `upgrade` is its bar's own button, which stays away once the bar is complete.
    if (bar(std::ranges::find(catalogue::upgrades, skill.upgrade, &catalogue::Upgrade::button)->bar).complete())
        named(skill.upgrade).hide();
}

void Musor::showLocationRewards() {
    for (std::size_t location = 0; location < saved::locationRewards.size(); ++location)
        for (const std::string& mark : rewardMarks(location))
            named(mark).setActive(!prefs().isSet(saved::locationRewards[location]));
}

void Musor::gate(Object& button, const Price& price) {
    // The larger of amount and gate decides: a price of 50 with a gate of 200 keeps the button off
    // at a balance of 120.
    const bool open = price.affordable(prefs());
    button.get<Button>().setEnabled(open);
    Object* face = button.children().empty() ? nullptr : button.children().front().get();
    if (Group* look = face ? face->find<Group>() : nullptr)
        look->colour = open ? Colour{} : outOfReach;
    if (Object* shown = face ? face->findBelow("Price") : nullptr; shown && shown->find<Text>())
        shown->get<Text>().colour = open ? Colour{} : priceOutOfReach;
}

void Musor::displayMoney() {
    coins->setNumber(prefs().get(saved::coins));
    rubins->setNumber(prefs().get(saved::rubies));
}

void Musor::coinsave() {
    prefs().save();
    displayMoney();
}

} // namespace cinder::economy
