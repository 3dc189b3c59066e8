#pragma once

#include "engine/animation/ease.hpp"
#include "engine/render/picture.hpp"

namespace cinder {

/// One number of an object that a clip can animate. `scale` and `colour` of scene data are several of these.
enum class Property { x, y, rotation, scaleX, scaleY, alpha, red, green, blue, colourAlpha, shown, picture };

constexpr bool jumps(Property property) {
    return property == Property::shown || property == Property::picture;
}

/// How one property of one object changes over a clip, from key to key.
struct Track {
    struct Key {
        float time = 0;
        float value = 0; ///< For a picture, its index in the clip's `pictures`.
        Ease ease = Ease::smooth;
    };

    std::string target;
    bool optional = false;
    Property property = Property::x;
    std::vector<Key> keys; ///< At least one, in order of time.

    /// The first key holds before it, and the last after it.
    float at(float time) const;
};

/// An animation as scene data gives it: tracks for several objects, and the events that it calls on the way.
struct Clip {
    struct Event {
        float time = 0;
        std::string name;
    };

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
    std::vector<Picture> pictures;
};

void read(const Source& source, Clip::Event& out);
void read(const Source& source, Clip& out);

} // namespace cinder
