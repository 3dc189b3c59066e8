#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::enemies {

void addEnemyKinds(Kinds& kinds);

} // namespace cinder::enemies
