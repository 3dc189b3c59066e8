#pragma once

#include "engine/physics/collider.hpp"

#include <span>

namespace cinder {

/// What a contact hook is told, after the physics step. The hooks run on the object of the collider, and on the object
/// of its body if that is another. The colliders of one object count as one: a figure with feet and sides enters a zone
/// once. `...Stays` comes at every later step. Hiding or removing either object ends the contact silently.
struct Contact {
    Collider& own;
    Collider& other;
    std::span<const Vec2> points; ///< One or two for a collision that begins or stays; none otherwise.
    Vec2 normal{0};               ///< Away from the other, where there are points.

    /// The object of the other collider.
    Object& object() const { return other.object(); }
    /// The object of the other collider's body; without a body, the collider's own.
    Object& bodyObject() const { return other.bodyObject(); }

    const std::string& tag() const { return other.tag(); }
    bool hasTag(std::string_view wanted) const { return tag() == wanted; }
};

} // namespace cinder
