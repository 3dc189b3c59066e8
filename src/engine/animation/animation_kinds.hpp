#pragma once

namespace cinder {

class Kinds;

void addAnimationKinds(Kinds& kinds);

} // namespace cinder
