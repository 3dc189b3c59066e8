/*
 * Declares the call that registers triggers, gun and cutscene car.
 */
#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::enemies {

void addTraps(Kinds& kinds);

} // namespace cinder::enemies
