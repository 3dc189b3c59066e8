#include "engine/physics/contact.hpp"
#include "levels/level_kinds.hpp"
#include "levels/mover.hpp"

namespace cinder::levels {
namespace {

using namespace steps;

std::vector<Script> platforms() {
    // clang-format off
    return {
        {"Goplatform",  {{onPos2, {selfOff()}}}},
        {"Goplatform0", {{onPos2, {selfOff(), switchOff("Animator", {"Flacon1", "Flacon2"}),
                                   hide("Flacon01", "Flacon02"), show("Flacon03", "Flacon04")}}}},
        {"Goplatform2", {{onPos2, {selfOff(), switchOff("Animator", "Platform")}}}},
        {"Goplatform3", {{onPos2, {call(&Mover::headForPos1)}}}},
        {"Goplatform4", {{onPos2, {selfOff(), switchOn("AIControlShootROBOt2", "robot"),
                                   switchOn("AIShootROBOT2", "robot")}}}},
    };
    // clang-format on
}

/// Carries whatever stands on a moving platform, by making it a child for that time.
class PlatformRider : public Component {
public:
    void collisionBegan(const Contact& contact) override {
        // A missile that grazes it must stay with the object that removes it.
        if (contact.bodyObject().layer() != "Missile")
            contact.bodyObject().setParent(&object());
    }

    /// A rider with two colliders is still on board when one of them lets go.
    void collisionStays(const Contact& contact) override {
        if (!contact.bodyObject().parent())
            collisionBegan(contact);
    }

    void collisionEnded(const Contact& contact) override {
        // It may have stepped on to another platform already.
        if (contact.bodyObject().parent() == &object())
            contact.bodyObject().setParent(nullptr);
    }
};

} // namespace

void addPlatforms(Kinds& kinds) {
    kinds.addFamily<Mover>(platforms());
    kinds.add<PlatformRider>("POSPARENTPLATFORM");
}

} // namespace cinder::levels
