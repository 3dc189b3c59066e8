#pragma once

#include "hero/weapons/gun.hpp"

namespace cinder::hero {

/// Decides which weapon is in the hero's hands, by showing its object: the switch buttons of the two slots, and the
/// take buttons of the pick-ups. A part of the component that it is given.
class WeaponSwitch {
public:
    explicit WeaponSwitch(Component& of) : owner(of) {}

    template <class T>
    static void describe(Kind<T>& kind);

    /// Runs every switch and then every take that was pressed in this frame. The last one wins.
    void readWeaponButtons();
    /// Shows the take button while the hero touches a pick-up.
    void offerPickup(const Contact& contact, bool touching);
    /// Switches every gun and the knife off.
    void switchWeaponsOff();

private:
    /// What the scene holds of one gun.
    struct Place {
        Ref<Gun> script;
        Ref<Object> object, button, takeButton;
        Ref<Object> pickup; ///< Optional: without it, a take hides the pick-up that was last touched.
        Ref<Object> touched;
    };

    /// A virtual button and what it does. With "Switch" in front, its name is also that of a handler.
    struct Operation {
        std::string input;
        std::function<void(WeaponSwitch&)> run;
    };

    static const std::vector<Operation>& operations();

    void draw(std::size_t gun, bool gold = false);
    void drawKnife();
    void take(std::size_t gun);
    void showOnly(const Place* shown);

    Component& owner;
    std::array<Place, gunCount> places;
    Ref<Object> knife, plainFinish, goldFinish, goldButton;
    Template selectSound;
};

template <class T>
void WeaponSwitch::describe(Kind<T>& kind) {
    kind.optional("SoundSelect", &WeaponSwitch::selectSound)
        .field("MoveR", &WeaponSwitch::knife)
        .field("Desert", &WeaponSwitch::plainFinish)
        .field("GoldDesert", &WeaponSwitch::goldFinish)
        .field("GoldDesertEagle", &WeaponSwitch::goldButton);
    for (std::size_t gun = 0; gun < gunCount; ++gun) {
        const GunRow::SwitchFields& names = gunTable[gun].inSwitch;
        const auto its = [gun](auto member) {
            return [ gun, member ](WeaponSwitch & self) -> auto& {
                return self.places[gun].*member;
            };
        };
        kind.field(names.script, its(&Place::script))
            .field(names.object, its(&Place::object))
            .field(names.button, its(&Place::button))
            .field("Select" + std::string{names.take}, its(&Place::takeButton))
            .optional("ammo" + std::string{names.take}, its(&Place::pickup));
    }
    for (const Operation& operation : operations())
        kind.handler("Switch" + operation.input, operation.run);
}

} // namespace cinder::hero
