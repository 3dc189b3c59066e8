/*
 * Ties a controller's channels to objects and writes poses to them. The constructor finds the
 * targets and checks that their looks can be changed, `placedPose` records how they stand, and
 * `take` writes the numbers that differ from the last pose. Positions and rotations in a pose are
 * offsets from the placed ones and scales are factors, while tints are the values themselves.
 * `placedPose` must be called before `take`, which needs its records.
 */
#include "engine/animation/puppet.hpp"

#include <fmt/core.h>

namespace cinder {
namespace {

// Lies outside the indices of pictures and stands for the picture that the object was placed with.
// Blending never mixes pictures, so it arrives unchanged.
constexpr float placedPicture = -1;

// Relies on the order of `Property`, where alpha, the three colours and colourAlpha stand
// together.
constexpr bool isTint(Property property) {
    return property >= Property::alpha && property <= Property::colourAlpha;
}

} // namespace

Puppet::Puppet(const Controller& controller, Object& root) : controller(controller) {
    for (const auto& [path, optional] : controller.targets) {
        Object* object = path == "." ? &root : root.findBelow(path);
        if (!object && !optional)
            throw ContentError{fmt::format("a clip animates '{}', which is not below it", path)};
        // A missing optional target still gets a limb, so that limbs and targets share their
        // indices.
        limbs.push_back({.object = object});
    }
    for (const auto& [target, property] : controller.channels)
        if (limbs[target].object && !limbs[target].bind(property))
            throw ContentError{
                fmt::format("a clip changes the look of '{}', which has no picture", controller.targets[target].path)};
}

// A Group's colour goes before the Graphic's, and a Fader's alpha before the Graphic's. A Group
// alone offers a colour but no alpha, so `alpha` fails on it.
bool Puppet::Limb::bind(Property property) {
    if (!isTint(property) && property != Property::picture)
        return true;
    graphic = object->find<Graphic>();
    if (graphic) {
        colour = &graphic->colour;
        alpha = &colour->a;
    }
    if (Group* group = object->find<Group>())
        colour = &group->colour;
    if (Fader* fader = object->find<Fader>())
        alpha = &fader->alpha;
    if (property == Property::picture)
        return graphic != nullptr;
    return property == Property::alpha ? alpha != nullptr : colour != nullptr;
}

float& Puppet::Limb::tint(Property property) const {
    switch (property) {
    case Property::red: return colour->r;
    case Property::green: return colour->g;
    case Property::blue: return colour->b;
    case Property::colourAlpha: return colour->a;
    default: return *alpha;
    }
}

float Puppet::Limb::placedValue(Property property) const {
    switch (property) {
    case Property::x:
    case Property::y:
    case Property::rotation: return 0;
    case Property::scaleX:
    case Property::scaleY: return 1;
    case Property::shown: return object->active() ? 1 : 0;
    case Property::picture: return placedPicture;
    default: return tint(property);
    }
}

// The objects are read on first use and not again, because by then they show animated values.
const std::vector<float>& Puppet::placedPose() {
    if (!placed.empty())
        return placed;
    for (Limb& limb : limbs)
        if (const Object* object = limb.object.get()) {
            limb.position = object->localPosition();
            limb.rotation = object->localRotation();
            limb.scale = object->scale();
            limb.picture = limb.graphic ? limb.graphic->picture : Picture{};
        }
    for (const auto& [target, property] : controller.channels)
        placed.push_back(limbs[target].object ? limbs[target].placedValue(property) : 0);
    taken = placed;
    return placed;
}

void Puppet::take(const std::vector<float>& pose) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // An unchanged number is not written, so what other code does to that property lasts until
        // the pose changes it.
        if (std::exchange(taken[i], pose[i]) == pose[i])
            continue;
        const auto [target, property] = controller.channels[i];
        if (Object* object = limbs[target].object.get())
            set(limbs[target], *object, property, pose[i]);
    }
}

void Puppet::set(const Limb& limb, Object& object, Property property, float value) {
    switch (property) {
    // The other axis is read back as it is now. With a placed x of 3, a value of 0.5 gives 3.5.
    case Property::x: return object.setLocalPosition(Vec2{limb.position.x + value, object.localPosition().y});
    case Property::y: return object.setLocalPosition(Vec2{object.localPosition().x, limb.position.y + value});
    case Property::rotation: return object.setLocalRotation(limb.rotation + value);
    // With a placed scale of 2, a value of 1.5 gives 3.
    case Property::scaleX: return object.setScale({limb.scale.x * value, object.scale().y});
    case Property::scaleY: return object.setScale({object.scale().x, limb.scale.y * value});
    case Property::shown: return object.setActive(value != 0);
    case Property::picture:
        limb.graphic->picture =
            value == placedPicture ? limb.picture : controller.pictures[static_cast<std::size_t>(value)];
        return;
    // The ease `back` overshoots, so a fade from 0 to 1 would otherwise go beyond 1 for a while.
    default: limb.tint(property) = glm::clamp(value, 0.0f, 1.0f);
    }
}

} // namespace cinder
