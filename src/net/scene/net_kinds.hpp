#pragma once

namespace cinder {

class Kinds;

void addNetKinds(Kinds& kinds);

} // namespace cinder
