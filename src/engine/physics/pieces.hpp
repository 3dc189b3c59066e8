#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <optional>

namespace cinder {

/// Something convex, somewhere, in metres: a fixture, one link of a chain, or the shape of a query.
struct Piece {
    const b2Shape* shape;
    int link;
    b2Transform transform;

    static Piece of(const b2Fixture& fixture, int link) {
        return {fixture.GetShape(), link, fixture.GetBody()->GetTransform()};
    }

    Piece moved(b2Vec2 by) const { return {shape, link, {transform.p + by, transform.q}}; }
    /// Around the whole way from here.
    b2AABB boxAlong(b2Vec2 way) const;

    bool overlaps(const Piece& other) const;
    /// Where this first meets the other on that way, if they are apart at the start. The normal points out of the
    /// other.
    std::optional<b2ShapeCastOutput> cast(b2Vec2 way, const Piece& other) const;
};

/// Visits `(fixture, link)` for everything that may reach into the box. Box2D's own query does not say which link.
template <class Visit>
void forEachNear(const b2World& world, const b2AABB& box, Visit visit) {
    struct Callback {
        const b2BroadPhase& index;
        Visit& visit;

        bool QueryCallback(int id) {
            const auto& proxy = *static_cast<const b2FixtureProxy*>(index.GetUserData(id));
            visit(*proxy.fixture, proxy.childIndex);
            return true;
        }
    } callback{world.GetContactManager().m_broadPhase, visit};
    callback.index.Query(&callback, box);
}

} // namespace cinder
