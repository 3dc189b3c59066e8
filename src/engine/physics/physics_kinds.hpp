#pragma once

namespace cinder {

class Kinds;

void addPhysicsKinds(Kinds& kinds);

} // namespace cinder
