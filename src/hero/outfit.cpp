/*
 * Replaces sprite pictures each time the component is enabled, by comparing the name of each
 * sprite's object below `wearer` with every part.
 */
#include "hero/outfit.hpp"

#include "engine/render/sprite.hpp"

namespace cinder::hero {

void Outfit::describe(Kind<Outfit>& kind) {
    kind.field("wearer", &Outfit::wearer).required("parts", &Outfit::parts);
}

void Outfit::enable() {
    // The search does not stop at a match: if several parts end one name, the last in the map's
    // key order stays.
    for (Sprite* sprite : wearer->findAllWithin<Sprite>())
        for (const auto& [part, picture] : parts)
            if (sprite->object().name().ends_with(part))
                sprite->picture = picture;
}

} // namespace cinder::hero
