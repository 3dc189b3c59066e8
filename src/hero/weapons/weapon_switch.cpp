/*
 * Turns button presses and pick-up contacts into a change of the weapon shown. One list of
 * operations, built from the gun table, serves both the polled buttons and the handlers, so the
 * two cannot drift apart. Every operation ends in `showOnly`, which shows the chosen gun's object
 * and hides the other guns.
 */
#include "hero/weapons/weapon_switch.hpp"

#include "engine/physics/contact.hpp"
#include "engine/render/sprite.hpp"
#include "hero/controls.hpp"
#include "hero/weapons/launch.hpp"

#include <algorithm>

namespace cinder::hero {
namespace {

// Sets which take wins when several are pressed in one frame: the later name. Each name must equal
// an `input` in the gun table, because `take` uses the index found for it unchecked.
constexpr std::array<std::string_view, gunCount> takeOrder{
    "Minigun",    "Uzi",  "Scar",      "Mp5",     "DesertEagle", "P2000",    "Ak74",      "Akms",
    "Compactxm8", "M4a1", "Remington", "Benelly", "Asval",       "Scorpion", "FiveSeven",
};

/// `gunCount` if no gun has that value in that column.
std::size_t gunWith(std::string_view GunRow::*column, std::string_view value) {
    return static_cast<std::size_t>(std::ranges::find(gunTable, value, column) - gunTable.begin());
}

} // namespace

// Built at the first call and shared by all instances, which is why each operation is handed the
// switch it works on. A gold version follows its plain gun, so gold wins if both are pressed.
const std::vector<WeaponSwitch::Operation>& WeaponSwitch::operations() {
    static const std::vector<Operation> all = [] {
        std::vector<Operation> list;
        for (std::size_t gun = 0; gun < gunCount; ++gun) {
            const std::string input{gunTable[gun].input};
            list.push_back({input, [gun](WeaponSwitch& self) { self.draw(gun); }});
            if (gunTable[gun].comesInGold)
                list.push_back({"GOLD" + input, [gun](WeaponSwitch& self) { self.draw(gun, true); }});
        }
        list.push_back({"Knite", &WeaponSwitch::drawKnife});
        for (const std::string_view input : takeOrder) {
            const std::size_t gun = gunWith(&GunRow::input, input);
            list.push_back({"Select" + std::string{input}, [gun](WeaponSwitch& self) { self.take(gun); }});
        }
        return list;
    }();
    return all;
}

void WeaponSwitch::readWeaponButtons() {
    const VirtualInputs& buttons = controls(owner);
    for (const Operation& operation : operations())
        if (buttons.pressed(operation.input))
            operation.run(*this);
}

// `touched` is kept when the hero steps away, and a new contact with the same kind of pick-up
// overwrites it. Tags that belong to no gun are ignored.
void WeaponSwitch::offerPickup(const Contact& contact, bool touching) {
    const std::size_t gun = gunWith(&GunRow::pickupTag, contact.tag());
    if (gun == gunCount)
        return;
    places[gun].takeButton->setActive(touching);
    if (touching)
        places[gun].touched = contact.object();
}

void WeaponSwitch::switchWeaponsOff() {
    for (const Place& place : places)
        place.script->switchOff();
    knife->get<HeldWeapon>().switchOff();
}

void WeaponSwitch::draw(std::size_t gun, bool gold) {
    // The gun looks at its finish when it is first shown.
    if (gunTable[gun].comesInGold) {
        plainFinish->get<Sprite>().setEnabled(!gold);
        goldFinish->setActive(gold);
    }
    showOnly(&places[gun]);
}

void WeaponSwitch::drawKnife() {
    knife->show();
    // Null matches no place, so every gun is hidden.
    showOnly(nullptr);
}

void WeaponSwitch::take(std::size_t gun) {
    const Place& taken = places[gun];
    // Comes before `draw`, so the gun is already full when it appears.
    taken.script->refill();
    for (std::size_t other = 0; other < gunCount; ++other) {
        // Taking a gun replaces the one in its own slot and leaves the other slot's button alone.
        // If a gun of slot 2 is taken, its switch button is shown and those of the other slot 2
        // guns are hidden.
        if (gunTable[other].slot != gunTable[gun].slot)
            continue;
        places[other].button->setActive(other == gun);
        if (gunTable[other].comesInGold)
            goldButton->hide();
    }
    if (const Ref<Object>& pickup = taken.pickup ? taken.pickup : taken.touched)
        pickup->hide();
    taken.takeButton->hide();
    draw(gun);
}

void WeaponSwitch::showOnly(const Place* shown) {
    // Compares addresses, so `shown` must point into `places` itself and not to a copy.
    for (const Place& place : places)
        place.object->setActive(&place == shown);
    showEffect(selectSound, owner.object());
}

} // namespace cinder::hero
