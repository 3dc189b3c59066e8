#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::match {

void addMatchKinds(Kinds& kinds);

} // namespace cinder::match
