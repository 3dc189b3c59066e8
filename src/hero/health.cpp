/*
 * Keeps a health value, the slider that shows it and a two-layer bar that trails behind changes.
 * Damage reaches the slider at once, but healing waits for showHealth(), which has to run each
 * frame: it brings the value into range, moves the layers and writes the slider. MaxHealthLoader
 * hands over the saved maximum, which also refills the health.
 */
#include "hero/health.hpp"

#include "common/saved_keys.hpp"
#include "engine/prefs/prefs.hpp"
#include "hero/cameras.hpp"
#include "hero/controls.hpp"
#include "hero/hero_kinds.hpp"

namespace cinder::hero {
namespace {

constexpr Colour lossColour{1, 0, 0}, gainColour{0, 1, 0};
constexpr float loseButtonsDelay = 4.8f;

/// Gives the hero or the car the maximum health that has been bought for it.
class MaxHealthLoader : public Component {
public:
    explicit MaxHealthLoader(FloatKey saved) : key(saved) {}
    static void describe(Kind<MaxHealthLoader>& kind, FloatKey) { kind.field("obj", &MaxHealthLoader::target); }

    // Rejects a target without health while loading, so that wake() can count on it.
    void loaded() override {
        if (!target->find<Health>())
            throw ContentError{target->lacks(typeid(Health))};
    }

    void wake() override { target->get<Health>().setMaxHealth(world().get<Prefs>().get(key)); }

private:
    FloatKey key;
    Ref<Object> target;
};

} // namespace

void Health::setMaxHealth(float maximum) {
    maxHealth = maximum;
    fill();
}

void Health::fill() {
    slider->setMin(minHealth);
    slider->setMax(maxHealth);
    slider->setValue(maxHealth);
    health = maxHealth;
}

void Health::heal(float amount) {
    sinceChange = 0;
    // May pass the maximum: 90 plus 30 stays at 120 until showHealth() cuts it to a maximum of
    // 100.
    health += amount;
}

void Health::suffer(std::span<const Harm> harms, std::string_view tag) {
    for (const Harm& harm : harms) {
        if (harm.tag == tag) {
            damage(harm.amount);
            slider->setValue(slider->value() - harm.amount);
        }
    }
}

void Health::useMedkit(FloatKey healing) {
    heal(owner.world().get<Prefs>().get(healing));
    spend(*medkitButton);
}

void Health::showHealth() {
    health = std::max(0.0f, std::min(health, maxHealth));
    moveChip();
    slider->setValue(health);
}

void Health::moveChip() {
    const float share = health / maxHealth;
    // The leading layer jumps to the new share and the trailing one eases after it. A fall from 1
    // to 0.6 puts the front at 0.6 while a red chip shrinks; a gain puts a green chip ahead while
    // the front grows. The easing reaches 1 once sinceChange gets to chipSpeed, so the layers do
    // meet.
    const auto catchUp = [&](Image& leading, Image& trailing, Colour colour) {
        leading.setFill(share);
        chip->colour = colour;
        sinceChange += owner.world().clock.dt;
        trailing.setFill(std::lerp(trailing.fill(), share, std::min(1.0f, sinceChange / chipSpeed)));
    };
    if (chip->fill() > share)
        catchUp(*front, *chip, lossColour);
    else if (front->fill() < share)
        catchUp(*chip, *front, gainColour);
}

void Health::hideControls() {
    buttons->hide();
    sticks->hide();
}

void Health::showLosePanel() {
    losePanel->show();
    stopMusic(owner.world());
    owner.schedule(loseButtonsDelay, "Create2", [this] {
        restartButton->show();
        exitButton->show();
        owner.switchOff();
    });
}

void addMaxHealthLoaders(Kinds& kinds) {
    for (std::size_t i = 0; i < saved::heroes.size(); ++i) {
        kinds.add<MaxHealthLoader>(fmt::format("UpdateHealfh{}", i + 1), saved::heroes[i].maxHealth);
        // Both spellings serve the same hero: UpdateHealfh1 and UpdateHealfh01 use heroes[0].
        kinds.add<MaxHealthLoader>(fmt::format("UpdateHealfh0{}", i + 1), saved::heroes[i].maxHealth);
    }
    kinds.add<MaxHealthLoader>("UpdateCar1", saved::carMaxHealth);
}

} // namespace cinder::hero
