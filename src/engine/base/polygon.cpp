#include "engine/base/polygon.hpp"

#include <algorithm>
#include <numeric>

namespace cinder {

float signedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

bool isConvex(std::span<const Vec2> outline) {
    const float area = signedArea(outline);
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 corner = outline[(i + 1) % count];
        if (cross(corner - outline[i], outline[(i + 2) % count] - corner) * area < 0)
            return false;
    }
    return true;
}

// By clipping ears: corners that turn left and have no other point in them.
std::vector<std::array<int, 3>> triangulate(std::span<const Vec2> outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    if (signedArea(outline) < 0)
        std::ranges::reverse(left);

    std::vector<std::array<int, 3>> triangles;
    for (std::size_t at = 0, tried = 0; left.size() >= 3 && tried < left.size();) {
        const std::size_t count = left.size();
        at %= count;
        const std::array corner{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        const auto inside = [&](int index) {
            const Vec2 p = outline[index];
            return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                   cross(a - c, p - c) >= 0;
        };
        const float turn = cross(b - a, c - b);
        // A point on a straight edge stays a corner: it may have a colour of its own.
        const bool straight = turn == 0 && glm::dot(b - a, c - b) > 0;
        if (turn < 0 || straight || (turn > 0 && std::ranges::any_of(left, inside))) {
            ++at;
            ++tried;
            continue;
        }
        if (turn > 0)
            triangles.push_back(corner);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at++)); // Moving on makes fewer slivers than a fan would.
        tried = 0;
    }
    return triangles;
}

} // namespace cinder
