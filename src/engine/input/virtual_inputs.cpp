/*
 * Keeps one entry for each pair of name and feeder that is not at rest, and works out axes and
 * buttons from these lists. Presses are noted apart, and last until the frame ends even if the
 * button is let go before.
 */
#include "engine/input/virtual_inputs.hpp"

#include <algorithm>

namespace cinder {

float VirtualInputs::axis(std::string_view name) const {
    float sum = 0;
    for (const Feed& feed : axes)
        if (feed.name == name)
            sum += feed.value;
    // Feeders at 1 and 0.5 give 1, not 1.5; at 1 and -1 they cancel out.
    return std::clamp(sum, -1.0f, 1.0f);
}

bool VirtualInputs::held(std::string_view name) const {
    return std::ranges::count(buttons, name, &Feed::name) > 0 || pressed(name);
}

bool VirtualInputs::pressed(std::string_view name) const {
    return std::ranges::count(presses, name) > 0;
}

void VirtualInputs::setAxis(std::string_view name, float value, const void* feeder) {
    feed(axes, name, value, feeder);
}

void VirtualInputs::setButton(std::string_view name, bool down, const void* feeder) {
    // True only for a new entry, so a control may report its button as down every frame without
    // pressing it again.
    if (feed(buttons, name, down ? 1 : 0, feeder))
        presses.emplace_back(name);
}

bool VirtualInputs::feed(std::vector<Feed>& feeds, std::string_view name, float value, const void* feeder) {
    const auto known =
        std::ranges::find_if(feeds, [&](const Feed& feed) { return feed.feeder == feeder && feed.name == name; });
    if (known == feeds.end()) {
        if (value == 0 || name.empty())
            return false;
        feeds.push_back({std::string{name}, feeder, value});
        return true;
    }
    // An entry at 0 must go, since `held` counts entries without looking at their values.
    if (value == 0)
        feeds.erase(known);
    else
        known->value = value;
    return false;
}

} // namespace cinder
