#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::match {

/// What the local player sees of a match besides the arena and the fighters.
void addDisplayKinds(Kinds& kinds);

} // namespace cinder::match
