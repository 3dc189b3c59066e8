#pragma once

#include "engine/scene/fields.hpp"

namespace cinder {

/// A field that names a sound of docs/sound.md, such as "guns/scar". Playing an empty one does nothing.
struct Sound {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
};

template <>
inline constexpr bool mustBeSet<Sound> = true;

void read(const Source& source, Sound& out);

} // namespace cinder
