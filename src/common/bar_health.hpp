#pragma once

#include "common/scripted.hpp"
#include "common/tags.hpp"
#include "engine/ui/bar.hpp"

namespace cinder {

/// What a hit takes away, by the tag of what hit.
struct Hits {
    float bullet = 0, bullet2 = 0, bullet3 = 0;
    float knife = 0, car = 0, barrel = 0;
    float heroRocket = 0, heroMissile = 0, carRocket = 0, carNapalm = 0;

    float of(tags::Tag tag) const {
        const std::pair<tags::Tag, float> amounts[] = {{tags::bullet, bullet},
                                                       {tags::bullet2, bullet2},
                                                       {tags::bullet3, bullet3},
                                                       {tags::knife, knife},
                                                       {tags::car, car},
                                                       {tags::barrel, barrel},
                                                       {tags::heroRocket, heroRocket},
                                                       {tags::heroMissile, heroMissile},
                                                       {tags::carRocket, carRocket},
                                                       {tags::carNapalm, carNapalm}};
        for (const auto& [known, amount] : amounts)
            if (known == tag)
                return amount;
        return 0;
    }
};

inline constexpr StepName onDeath = "(death)";

/// Health that lives in a bar and nowhere else, as that of enemies and props does. Nothing records a death: the bar
/// alone tells alive from dead, so `onDeath` runs again at every later test.
class BarHealth : public Scripted {
public:
    BarHealth(const StepTable& steps, float maximum, float startingHealth)
        : Scripted(steps), currentHealth(startingHealth), maxHealth(maximum) {}

    static void describe(Kind<BarHealth>& kind, const StepTable& steps) {
        kind.field("slider", &BarHealth::slider).field("currentHealth", &BarHealth::currentHealth);
        kind.inherit<Scripted>(steps);
    }

    float healthLeft() const { return slider->value(); }

    /// The value goes in before the range, so the bar's range in the scene must hold it.
    void start() override {
        slider->setValue(currentHealth);
        slider->setMin(0);
        slider->setMax(maxHealth);
        Scripted::start();
    }

protected:
    void lower(float amount) { slider->setValue(slider->value() - amount); }
    void dieIfEmpty() {
        if (slider->value() <= 0)
            runStep(onDeath);
    }

    BarRef slider;
    float currentHealth; ///< What the bar starts with; hits do not change it.
    float maxHealth;
};

} // namespace cinder
