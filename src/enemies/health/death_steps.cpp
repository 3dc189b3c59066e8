/*
 * Builds the actions that death tables are put together from; calling a function here only returns
 * an Action, whose effect comes when the step that holds it runs.
 */
#include "enemies/health/death_steps.hpp"

#include "engine/scene/world.hpp"
#include "hero/camera_shake.hpp"

namespace cinder::enemies::death {

Action die() {
    return trigger("Die");
}
Action soundOn(const char* field) {
    return switchOn("SoundSource", field);
}
Action hitboxOff(const char* field) {
    return switchOff("BoxCollider", field);
}

Action fall(std::string_view brain, const char* cry) {
    return all({switchOff(brain), removeAfter(0.9, own), soundOn(cry), hitboxOff()});
}

Action blowUp(std::string_view brain, const char* sound, const Names& parts) {
    return all({hide(parts), soundOn(sound), show("Nuke"), switchOff(brain)});
}

Action shake(float afterTrigger, float afterCollision) {
    return {[=](Scripted& self) {
        // The cast is unchecked, so only a table that a Health runs may hold this action. With
        // shake(0.4, 0.3), a trigger kill gives 0.4.
        const float length = static_cast<Health&>(self).hitByTrigger() ? afterTrigger : afterCollision;
        hero::shakeCamera(self.world(), length, 1);
    }};
}

} // namespace cinder::enemies::death
