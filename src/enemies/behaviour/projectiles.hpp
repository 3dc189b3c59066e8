/*
 * Declares the call that registers the whole projectile family.
 */
#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::enemies {

void addProjectiles(Kinds& kinds);

} // namespace cinder::enemies
