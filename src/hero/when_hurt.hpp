#pragma once

#include "engine/scene/calls.hpp"
#include "engine/scene/kind.hpp"

namespace cinder::hero {

/// Makes its calls in every frame in which the bar beside it has lost some of its share.
class WhenHurt : public Component {
public:
    static void describe(Kind<WhenHurt>& kind);
    void late(float dt) override;

private:
    Calls calls;
    float lastShare = 0;
};

} // namespace cinder::hero
