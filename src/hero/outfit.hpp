#pragma once

#include "engine/render/picture.hpp"
#include "engine/scene/kind.hpp"

namespace cinder::hero {

/// Dresses the figures below `wearer` when its object is shown, so that one rig serves every hero.
/// Each of its `parts` goes to the sprites whose object's name ends with the part's: "Shin" to "NearShin".
class Outfit : public Component {
public:
    static void describe(Kind<Outfit>& kind);
    void enable() override;

private:
    Ref<Object> wearer;
    std::map<std::string, Picture> parts;
};

} // namespace cinder::hero
