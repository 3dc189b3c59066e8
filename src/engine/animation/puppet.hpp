#pragma once

#include "engine/animation/controller.hpp"
#include "engine/render/graphic.hpp"

namespace cinder {

/// The objects that one animator moves, found once. A pose is a number for each channel of the controller.
class Puppet {
public:
    /// Throws `ContentError` for a track that has nothing to act on.
    Puppet(const Controller& controller, Object& root);

    /// The pose that leaves everything as it was placed. How that is, is noted at the first call.
    const std::vector<float>& placedPose();
    /// Sets only what differs from the last pose taken.
    void take(const std::vector<float>& pose);

private:
    struct Limb {
        Ref<Object> object;
        float* alpha = nullptr;
        Colour* colour = nullptr;
        Graphic* graphic = nullptr;
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
        Picture picture;

        /// Finds what a property needs besides the object. Returns false if the object has nothing of the sort.
        bool bind(Property property);
        /// Where the alpha, or a part of the colour, is kept.
        float& tint(Property property) const;
        float placedValue(Property property) const;
    };

    void set(const Limb& limb, Object& object, Property property, float value);

    const Controller& controller;
    std::vector<Limb> limbs; ///< One for each target.
    std::vector<float> placed, taken;
};

} // namespace cinder
