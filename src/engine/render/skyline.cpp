#include "engine/render/skyline.hpp"

#include <algorithm>

namespace cinder {

std::optional<glm::ivec2> Skyline::take(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0 || size.x > side || size.y > side)
        return std::nullopt;

    // Of all the places whose left edge starts a span, the one whose bottom comes highest; the leftmost of equals.
    std::optional<std::size_t> best;
    int bestTop = 0;
    for (std::size_t first = 0; first < spans.size() && spans[first].left + size.x <= side; ++first) {
        int top = 0;
        for (std::size_t span = first; span < spans.size() && spans[span].left < spans[first].left + size.x; ++span)
            top = std::max(top, spans[span].top);
        if (top + size.y <= side && (!best || top < bestTop)) {
            best = first;
            bestTop = top;
        }
    }
    if (!best)
        return std::nullopt;

    // The spans under the new rectangle give way to it, but for what the last of them reaches beyond it.
    const auto first = spans.begin() + static_cast<std::ptrdiff_t>(*best);
    const int left = first->left, right = left + size.x;
    auto end = first;
    while (end != spans.end() && end->left < right)
        ++end;
    const Span last = *(end - 1);
    std::vector<Span> replacement{{left, bestTop + size.y, size.x}};
    if (last.right() > right)
        replacement.push_back({right, last.top, last.right() - right});
    spans.insert(spans.erase(first, end), replacement.begin(), replacement.end());

    // Neighbours of one height are one span, which keeps the list short.
    std::size_t kept = 0;
    for (std::size_t span = 1; span < spans.size(); ++span)
        if (spans[span].top == spans[kept].top)
            spans[kept].width += spans[span].width;
        else
            spans[++kept] = spans[span];
    spans.resize(kept + 1);
    return glm::ivec2{left, bestTop};
}

} // namespace cinder
