#pragma once

#include "engine/scene/fields.hpp"

namespace cinder {

enum class Ease {
    smooth,
    linear,
    in,
    out,
    back, ///< Ease-out-back: overshoots by a tenth, then settles.
    step  ///< Jumps at the end.
};

constexpr std::array<Choice<Ease>, 6> choices(Ease) {
    return {{{"smooth", Ease::smooth},
             {"linear", Ease::linear},
             {"in", Ease::in},
             {"out", Ease::out},
             {"back", Ease::back},
             {"step", Ease::step}}};
}

/// How much of the way is gone at `t`, which runs from 0 to 1.
constexpr float eased(Ease ease, float t) {
    constexpr float overshoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
    case Ease::smooth: return t * t * (3 - 2 * t);
    case Ease::linear: return t;
    case Ease::in: return t * t;
    case Ease::out: return 1 - left * left;
    case Ease::back: return 1 - left * left * ((overshoot + 1) * left - overshoot);
    case Ease::step: return t < 1 ? 0 : 1;
    }
    return t;
}

} // namespace cinder
