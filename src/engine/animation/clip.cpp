/*
 * Reads clips from scene data and works out a track's value at a given time. Tracks are first kept
 * as pointers into the source and read once the object's name is at hand, with each named property
 * becoming one or several tracks of single numbers. Pictures go to a list in the clip, and keys
 * hold indices into it. Length and events are checked last, because the default length comes from
 * the last keys.
 */
#include "engine/animation/clip.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace cinder {
namespace {

const std::map<std::string_view, std::vector<Property>> propertiesByName{
    {"x", {Property::x}},
    {"y", {Property::y}},
    {"rotation", {Property::rotation}},
    {"scale", {Property::scaleX, Property::scaleY}},
    {"scaleX", {Property::scaleX}},
    {"scaleY", {Property::scaleY}},
    {"alpha", {Property::alpha}},
    {"colour", {Property::red, Property::green, Property::blue, Property::colourAlpha}},
    {"shown", {Property::shown}},
    {"picture", {Property::picture}},
};

template <class T>
T readAs(const Source& source) {
    T value{};
    read(source, value);
    return value;
}

// A colour is read whole for each of its four tracks, and one part of it is kept each time.
float readValue(const Source& source, Property property, Clip& clip) {
    switch (property) {
    case Property::red: return readAs<Colour>(source).r;
    case Property::green: return readAs<Colour>(source).g;
    case Property::blue: return readAs<Colour>(source).b;
    case Property::colourAlpha: return readAs<Colour>(source).a;
    case Property::shown: return readAs<bool>(source) ? 1 : 0;
    case Property::picture:
        // The picture's place in the list becomes the key's value, so the third one read gives 2.
        clip.pictures.push_back(readAs<Picture>(source));
        return static_cast<float>(clip.pictures.size() - 1);
    default: return readAs<float>(source);
    }
}

std::vector<Track::Key> readKeys(const Source& source, Property property, Clip& clip) {
    std::vector<Track::Key> keys;
    for (const Value& key : source.value.asList()) {
        const std::vector<Value>& parts = key.asList();
        if (parts.size() != 2 && parts.size() != 3)
            key.expected("{ time, value } or { time, value, ease }");
        const Ease ease = parts.size() == 3 ? readAs<Ease>(source.with(parts[2])) : Ease::smooth;
        keys.push_back({readAs<float>(source.with(parts[0])), readValue(source.with(parts[1]), property, clip),
                        jumps(property) ? Ease::step : ease});
    }
    // Keys may share a time, which makes a jump. `Track::at` relies on this order and on there
    // being a first key.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Track::Key::time))
        throw ContentError{"it needs keys, in order of time"};
    return keys;
}

void readTracks(const Source& source, const std::string& target, Clip& clip) {
    const Table& table = source.value.asTable();
    if (!table.items.empty())
        source.value.expected("named properties only");
    const Value* optional = table.find("optional");
    for (const auto& [name, keys] : table.fields) {
        // The flag stands among the properties in the same table, so it is told apart by its
        // address.
        if (&keys == optional)
            continue;
        const auto properties = propertiesByName.find(name);
        if (properties == propertiesByName.end())
            throw ContentError{fmt::format("there is no property '{}'", name)};
        try {
            // One name can stand for several tracks: `scale` reads the same keys twice, for scaleX
            // and for scaleY.
            for (const Property property : properties->second)
                clip.tracks.push_back(
                    {target, optional && optional->asBool(), property, readKeys(source.with(keys), property, clip)});
        } catch (const ContentError& error) {
            throw error.within(name);
        }
    }
}

/// The tracks of one object, which are read when its name is known.
struct UnreadTracks {
    // Points into the source value, so it must not outlive it.
    const Value* value = nullptr;
};

void read(const Source& source, UnreadTracks& out) {
    out.value = &source.value;
}

/// A clip as scene data has it, before its tracks are read.
struct ClipData {
    static void describe(Record<ClipData>& record) {
        record.field("length", &ClipData::length)
            .field("loop", &ClipData::loop)
            .field("events", &ClipData::events)
            .field("tracks", &ClipData::tracks);
    }

    std::optional<float> length;
    bool loop = false;
    std::vector<Clip::Event> events;
    std::map<std::string, UnreadTracks> tracks;
};

} // namespace

float Track::at(float time) const {
    // Of several keys at one time, the last counts from that time on.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // The ease is that of the key being approached. With linear keys of 0 at time 0 and 10 at time
    // 2, time 0.5 gives 0 + 10 * 0.25 = 2.5. The divisor is never zero, because `next` lies
    // strictly after the time and `last` does not.
    return last.value + (next->value - last.value) * eased(next->ease, (time - last.time) / (next->time - last.time));
}

void read(const Source& source, Clip::Event& out) {
    const std::vector<Value>& parts = source.value.asList();
    if (parts.size() != 2)
        source.value.expected("{ time, name }");
    out = {static_cast<float>(parts[0].asNumber()), parts[1].asText()};
}

void read(const Source& source, Clip& out) {
    auto data = readAs<ClipData>(source);
    for (const auto& [target, tracks] : data.tracks) {
        try {
            readTracks(source.with(*tracks.value), target, out);
        } catch (const ContentError& error) {
            throw error.within("tracks: " + target);
        }
    }
    out.loop = data.loop;
    out.events = std::move(data.events);
    // Events at the same time keep the order in which they were given.
    std::ranges::stable_sort(out.events, {}, &Clip::Event::time);

    for (const Track& track : out.tracks)
        out.length = std::max(out.length, track.keys.back().time);
    // A given length beats the last key: it may cut the tracks short, or hold their last values
    // for longer.
    out.length = data.length.value_or(out.length);
    // Playback divides by the length of a looping clip, so that must not be zero. A clip that does
    // not loop may have length 0, such as one with a single key at time 0.
    if (out.length < 0 || (out.loop && out.length < 0.001f))
        throw ContentError{"length: it is too short"};
    for (const Clip::Event& event : out.events)
        if (event.time < 0 || event.time > out.length)
            throw ContentError{fmt::format("events: '{}' lies outside the clip", event.name)};
}

} // namespace cinder
