#pragma once

#include "engine/input/virtual_inputs.hpp"
#include "engine/scene/fields.hpp"

namespace cinder::hero {

inline const VirtualInputs& controls(const Component& reader) {
    return reader.world().get<VirtualInputs>();
}

/// Makes an on-screen button unusable. This is all that limits an extra item to one use.
void spend(Object& button);

/// A field for the thumb of an on-screen stick. It rests where it was placed in the stick, so neither the window's size
/// nor the moment at which the stick is shown matters.
struct Thumb {
    /// How far it is pushed, or nothing while it rests.
    std::optional<Vec2> push() const;

    Ref<Object> object;
    Vec2 rest{0};
};

void read(const Source& source, Thumb& out);

} // namespace cinder::hero
