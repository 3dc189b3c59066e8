#pragma once

#include "common/tags.hpp"
#include "engine/prefs/key.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/bar.hpp"
#include "engine/ui/image.hpp"

#include <span>

namespace cinder::hero {

/// What a contact with a tag costs.
struct Harm {
    tags::Tag tag;
    float amount;
};

/// The health of the hero or the car, with its chip bar, its medkit and its lose panel. A part of the component that it
/// is given.
///
/// Health is kept twice: a hit lowers the number and the bar, death is tested on the bar, and every frame rewrites the
/// bar from the number.
class Health {
public:
    explicit Health(Component& of) : owner(of) {}

    template <class T>
    static void describe(Kind<T>& kind) {
        kind.field("slider", &Health::slider)
            .field("maxHealth", &Health::maxHealth)
            .field("minHealth", &Health::minHealth)
            .field("chipSpeed", &Health::chipSpeed)
            .field("h1", &Health::front)
            .field("h2", &Health::chip)
            .field("buttonmedic", &Health::medkitButton)
            .field("Buttons", &Health::buttons)
            .field("joistick", &Health::sticks)
            .field("PanelLose", &Health::losePanel)
            .field("Restart", &Health::restartButton)
            .field("Exit", &Health::exitButton)
            .handler("Damage", &Health::damage)
            .handler("Healht", &Health::heal)
            .handler("UpdateSlider", &Health::moveChip);
    }

    /// Also fills it, so that a loader may come before or after the start.
    void setMaxHealth(float maximum);

protected:
    void fill();
    /// The number alone: the bar follows in the next frame.
    void damage(float amount) { heal(-amount); }
    void heal(float amount);
    /// The number and the bar, by the amount listed for the tag, if any.
    void suffer(std::span<const Harm> harms, std::string_view tag);
    void useMedkit(FloatKey healing);

    Gauge& bar() const { return *slider; }
    /// Each frame: keeps the number within its range, and shows it.
    void showHealth();

    void hideControls();
    /// Shows the lose panel, and a while later its buttons. That ends the component's frames.
    void showLosePanel();

    Component& owner;

private:
    void moveChip();

    float health = 0, minHealth = 0, maxHealth = 100;
    BarRef slider;
    Ref<Image> front, chip;
    float chipSpeed = 2; ///< Seconds in which the trailing image catches up.
    float sinceChange = 0;
    Ref<Object> medkitButton, buttons, sticks;
    Ref<Object> losePanel, restartButton, exitButton;
};

} // namespace cinder::hero
