#pragma once

#include "engine/animation/animator.hpp"

namespace cinder::hero {

/// A gun or the knife. It is in the hero's hands while its object is shown, and keeps its counts while it is not.
class HeldWeapon : public Component {
public:
    static void describe(Kind<HeldWeapon>& kind);

protected:
    enum class Hold { twoHanded, oneHanded, knife };

    /// Shows the arms of that hold and hides the others.
    void takeHold(Hold hold);
    /// Brings the weapon's arm back in place of the one that throws grenades.
    void raise(Object& arm);
    /// Does nothing for an empty name.
    void setParameter(std::string_view name, bool value);

    Ref<Object> leftShoulder;

private:
    Ref<Animator> anim;
    Ref<Object> upperArm, forearm, hand;
    Ref<Object> upperArm2, forearm2, rightShoulder;
    Ref<Object> throwingArm;
};

} // namespace cinder::hero
