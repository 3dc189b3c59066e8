#pragma once

#include <map>
#include <string>

namespace cinder {

/// Adds up the pixels that a painter's triangles cover, where the frames' filling goes.
struct FillCount {
    double pixels = 0;
    /// By what drew them, "Parent/Object picture", if asked for. Plain colour is "plain", and text is "letters".
    std::map<std::string, double, std::less<>> byDrawing;
    bool detailed = false;
};

} // namespace cinder
