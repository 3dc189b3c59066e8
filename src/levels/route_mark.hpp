#pragma once

#include "engine/scene/kind.hpp"
#include "engine/scene/object.hpp"

namespace cinder::levels {

/// A place on the ground that the way through a mission leads over. It does nothing in play: `playtest autoplay` goes
/// to the marks that are shown, in the order of the scene, before it heads for the finish.
class RouteMark : public Component {
public:
    static void describe(Kind<RouteMark>& kind) { kind.field("wait", &RouteMark::wait); }

    void drawMarks(Marks& marks) const override {
        constexpr Colour green{0.3f, 1, 0.4f};
        const Vec2 foot = object().position();
        marks.line(foot, foot + Vec2{0, 3}, green);
        marks.circle(foot + Vec2{0, 3.6f}, 0.6f, green);
    }

    float wait = 0; ///< Seconds to stay there.
};

} // namespace cinder::levels
