#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::enemies {

/// How enemies and their shots look and carry themselves, apart from what they decide and what hurts them:
/// `HealthDisplay`, `Footing`, `Rolling` and `FaceVelocity`.
void addPresenceKinds(Kinds& kinds);

} // namespace cinder::enemies
