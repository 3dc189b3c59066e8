#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace cinder {

/// Packs rectangles into a square, each as low as it will go, by keeping the outline of what is filled so far. Unlike
/// rows of fixed height, it wastes little when tall and flat things come mixed, in any order.
class Skyline {
public:
    explicit Skyline(int side) : side(side), spans{{0, 0, side}} {}

    /// The top left corner of a free place of that size, now taken; y grows downwards.
    std::optional<glm::ivec2> take(glm::ivec2 size);

private:
    /// A stretch of the outline, from `left`, `width` wide, filled down to `top`.
    struct Span {
        int left, top, width;
        int right() const { return left + width; }
    };

    int side;
    std::vector<Span> spans; ///< From left to right, with no gaps.
};

} // namespace cinder
