#pragma once

#include "engine/scene/fields.hpp"

namespace cinder {

/// What `content/physics.lua` says: gravity, and which layers meet. A layer is one bit of a mask.
class PhysicsRules {
public:
    struct Layer {
        std::uint64_t bit = 0;
        std::uint64_t meets = 0;
    };

    explicit PhysicsRules(World& world);
    explicit PhysicsRules(const Source& source);

    float gravity() const { return gravity_; }
    /// Throws `ContentError` if there is none of that name.
    const Layer& layer(std::string_view name) const;

private:
    float gravity_ = 0;
    std::map<std::string, Layer, std::less<>> layers;
};

} // namespace cinder
