#pragma once

namespace cinder {

class Kinds;

void addRenderKinds(Kinds& kinds);

} // namespace cinder
