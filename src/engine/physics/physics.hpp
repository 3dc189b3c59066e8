#pragma once

#include "engine/physics/body.hpp"
#include "engine/physics/contact.hpp"

namespace cinder {

class Simulation;
struct Piece;

/// Which colliders a query sees: `{.layers = physics.layers({"Ground"}), .triggers = false}`.
struct QueryFilter {
    std::uint64_t layers = ~std::uint64_t{0};
    bool triggers = true;
    const Object* except = nullptr; ///< Leaves out the colliders at and below this object.
};

/// Where a cast met a collider. Use it at once; keep a `Ref` to whatever you need later.
struct Hit {
    Collider* collider = nullptr;
    Vec2 point{0};
    Vec2 normal{0};     ///< Out of the collider.
    float distance = 0; ///< How far the ray, or the circle's centre, had gone.

    Object& object() const { return collider->object(); }
    bool hasTag(std::string_view tag) const { return collider->tag() == tag; }
};

/// Questions to the physical world: `world().get<Physics>()`. They see the live colliders where the last physics step
/// left them, or where they have been shown since.
class Physics {
public:
    /// A length that reaches across any level.
    static constexpr float unbounded = 4000;

    explicit Physics(World& world);

    /// Downwards, in units a second squared.
    float gravity() const;
    /// The mask of some layers of `content/physics.lua`. An unknown name throws `ContentError`.
    std::uint64_t layers(std::initializer_list<std::string_view> names) const;

    // A direction may have any length. A cast that starts inside a collider hits it at distance 0. The lists have one
    // hit for each collider, the nearest first.

    std::optional<Hit> castRay(Vec2 from, Vec2 direction, float length, const QueryFilter& filter = {}) const;
    std::vector<Hit> castRayAll(Vec2 from, Vec2 direction, float length, const QueryFilter& filter = {}) const;
    std::optional<Hit> castCircle(Vec2 from, float radius, Vec2 direction, float length,
                                  const QueryFilter& filter = {}) const;
    std::vector<Hit> castCircleAll(Vec2 from, float radius, Vec2 direction, float length,
                                   const QueryFilter& filter = {}) const;

    // Each collider once, in an order that is the same in every run.

    std::vector<Collider*> overlapCircle(Vec2 centre, float radius, const QueryFilter& filter = {}) const;
    std::vector<Collider*> overlapBox(const Bounds& box, const QueryFilter& filter = {}) const;

private:
    static bool passes(const Collider& collider, const QueryFilter& filter);
    std::vector<Collider*> overlapping(const Piece& piece, const QueryFilter& filter) const;

    World& world;
    Simulation& simulation;
};

} // namespace cinder
