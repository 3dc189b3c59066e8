/*
 * Takes used buttons out of play and measures how far a stick's thumb has moved from its resting
 * place.
 */
#include "hero/controls.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace cinder::hero {

void spend(Object& button) {
    button.get<Button>().interactable = false;
    if (Image* image = button.find<Image>())
        image->catchesTouches = false;
}

std::optional<Vec2> Thumb::push() const {
    const Vec2 travel = Vec2{object->localPosition()} - rest;
    // Compares squares, so a travel under 0.00001 counts as rest.
    return glm::dot(travel, travel) < 1e-10f ? std::nullopt : std::optional{travel};
}

void read(const Source& source, Thumb& out) {
    out = {source.object(), source.object().localPosition()};
}

} // namespace cinder::hero
