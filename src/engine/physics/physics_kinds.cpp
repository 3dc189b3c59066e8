/*
 * Adds six physics components to the given `Kinds`, each under a name string that matches its C++
 * class name exactly.
 */
#include "engine/physics/physics_kinds.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/wheel_joint.hpp"

namespace cinder {

void addPhysicsKinds(Kinds& kinds) {
    kinds.add<Body>("Body");
    kinds.add<BoxCollider>("BoxCollider");
    kinds.add<CircleCollider>("CircleCollider");
    kinds.add<PolygonCollider>("PolygonCollider");
    kinds.add<EdgeCollider>("EdgeCollider");
    kinds.add<WheelJoint>("WheelJoint");
}

} // namespace cinder
