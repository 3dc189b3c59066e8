/*
 * Turns a number within a range into pictures on a row of images, once on waking and again
 * whenever a new value is set.
 */
#pragma once

#include "engine/scene/kind.hpp"
#include "engine/ui/image.hpp"

namespace cinder::match {

/// A figure shown as a row of segments, each full, half full or empty.
class Fillbar : public Component {
public:
    static void describe(Kind<Fillbar>& kind) {
        kind.field("value", &Fillbar::value).field("minValue", &Fillbar::minValue);
        kind.field("maxValue", &Fillbar::maxValue).field("reverse", &Fillbar::reverse);
        kind.required("images", &Fillbar::images);
        kind.field("filled", &Fillbar::filled).field("half", &Fillbar::half).field("empty", &Fillbar::empty);
    }

    void setValue(float to) {
        value = to;
        // How many segments the value covers. With 5 images, 50 out of 0 to 100 reaches 2.5: two
        // full, one half full, two empty.
        const float reach = (value - minValue) / (maxValue - minValue) * static_cast<float>(images.size());
        for (std::size_t i = 0; i < images.size(); ++i) {
            // What falls to this segment; up to 0.1 counts as empty and from 0.9 as full. Values
            // beyond the range simply leave all segments full or all empty.
            const float share = reach - static_cast<float>(i);
            images[reverse ? images.size() - 1 - i : i]->picture = share <= 0.1f   ? empty
                                                                   : share >= 0.9f ? filled
                                                                                   : half;
        }
    }

    // Shows the value from the scene until `setValue` brings another.
    void wake() override { setValue(value); }

private:
    float value = 50, minValue = 0, maxValue = 100;
    bool reverse = false; ///< Fills from the last image.
    std::vector<Ref<Image>> images;
    Picture filled, half, empty;
};

} // namespace cinder::match
