/*
 * Answers box, overlap and sweep questions about single convex shapes with Box2D's geometry
 * functions, without stepping a world.
 */
#include "engine/physics/pieces.hpp"

namespace cinder {

b2AABB Piece::boxAlong(b2Vec2 way) const {
    b2AABB box;
    shape->ComputeAABB(&box, transform, link);
    // With `way` (3, 0), a box spanning x 0 to 1 becomes 0 to 4.
    box.Combine({box.lowerBound + way, box.upperBound + way});
    return box;
}

bool Piece::overlaps(const Piece& other) const {
    return b2TestOverlap(shape, link, other.shape, other.link, transform, other.transform);
}

std::optional<b2ShapeCastOutput> Piece::cast(b2Vec2 way, const Piece& other) const {
    b2ShapeCastInput input;
    input.proxyA.Set(other.shape, other.link);
    input.transformA = other.transform;
    input.proxyB.Set(shape, link);
    input.transformB = transform;
    // Only B gets a translation, so the other piece stays still throughout the sweep.
    input.translationB = way;
    b2ShapeCastOutput output;
    return b2ShapeCast(&output, &input) ? std::optional{output} : std::nullopt;
}

} // namespace cinder
