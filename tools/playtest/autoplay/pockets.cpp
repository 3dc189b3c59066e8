/*
 * Works out the ammunition of both guns from the text of the display, since only the gun in hand
 * has its rounds shown. `check` refreshes the count of that gun and changes weapon when it is dry,
 * while the other slot keeps its last known count. After a switch or a pick-up, `settledAt` holds
 * back further readings until the display has caught up.
 */
#include "playtest/autoplay/pockets.hpp"

#include "engine/scene/fields.hpp"
#include "engine/ui/text.hpp"

#include <cstdio>

namespace cinder::autoplay {
namespace {

constexpr double switchTime = 0.3;
constexpr int runningLow = 30;

// Drops the first word. A name without a space is kept whole, because `npos + 1` wraps round to 0.
std::string keyOf(const Thing& gun) {
    return gun.name.substr(gun.name.find(' ') + 1);
}

Text& counter(const World& world, const std::string& name) {
    const Object* label = world.root().findBelow("Counters/" + name);
    if (!label)
        throw ContentError{"autoplay cannot find the display's counter '" + name + "'"};
    return label->get<Text>();
}

} // namespace

void Pockets::check() {
    if (!roundsLabel) {
        roundsLabel = counter(world, "Rounds");
        grenadesLabel = counter(world, "Grenades left");
    }
    if (world.clock.time < settledAt)
        return;
    for (Slot& slot : slots) {
        int loaded = 0, spares = 0;
        if (!thumbs.find(std::string{slot.name} + "/In hand") ||
            std::sscanf(roundsLabel->text().c_str(), "%d/%d", &loaded, &spares) < 1)
            continue;
        // The size of a magazine is the most ever seen loaded: with 30 seen before, "12/3" gives
        // 12 + 3 * 30 = 102 rounds. The floor of 1 keeps an empty gun with spares from counting as
        // dry.
        slot.magazine = std::max({slot.magazine, loaded, 1});
        slot.rounds = loaded + spares * slot.magazine;
        if (slot.rounds > 0)
            return;
    }
    // Reached only when the weapon in hand has no rounds or could not be read.
    draw(slots[1].rounds > 0 ? slots[1].name : slots[0].rounds > 0 ? slots[0].name : "Knife slot");
}

void Pockets::draw(std::string_view name) {
    const Object* slot = thumbs.find(name);
    if (!slot || Hands::findShown(*slot, "In hand"))
        return;
    for (const auto& button : slot->children())
        if (button->shown() && thumbs.press(button->name()))
            settledAt = world.clock.time + switchTime;
}

std::size_t Pockets::slotFor(const Thing& gun) const {
    const Object* second = thumbs.find(slots[1].name);
    return second && second->findBelow("Draw " + keyOf(gun)) ? 1 : 0;
}

bool Pockets::wants(const Thing& pickup, bool thrifty) const {
    if (pickup.sort != Thing::Sort::gun)
        return pickup.sort == Thing::Sort::grenades && !thrifty;
    // The pistols that the hero starts with hold far more than anything that could take their slot.
    const std::size_t slot = slotFor(pickup);
    return slots[slot].rounds < (thrifty ? runningLow : 3 * runningLow) || (slot == 1 && !thrifty);
}

void Pockets::take(const Thing& gun) {
    if (world.clock.time < settledAt || !thumbs.press("Take " + keyOf(gun)))
        return;
    Slot& slot = slots[slotFor(gun)];
    // Back to the defaults, so that the old gun's magazine size is not used for the new one.
    slot = {slot.name};
    settledAt = world.clock.time + switchTime;
}

int Pockets::grenades() const {
    return grenadesLabel ? std::atoi(grenadesLabel->text().c_str()) : 0;
}

} // namespace cinder::autoplay
