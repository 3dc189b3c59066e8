#pragma once

#include "engine/scene/kind.hpp"

namespace cinder {

/// Every kind that scene data can name.
Kinds allKinds();

} // namespace cinder
