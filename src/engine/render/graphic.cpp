/*
 * Registers a group's settable fields by name, including the `alpha` it inherits from `Fader`.
 */
#include "engine/render/graphic.hpp"

#include "engine/scene/kind.hpp"

namespace cinder {

void Group::describe(Kind<Group>& kind) {
    kind.field("order", &Group::order).field("alpha", &Group::alpha).field("colour", &Group::colour);
}

} // namespace cinder
