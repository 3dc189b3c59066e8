#pragma once

namespace cinder {

class Kinds;

void addSceneKinds(Kinds& kinds);

} // namespace cinder
