/*
 * Turns a table of content values into a `Recipe`. Each kind of member has a `read` overload or a
 * checking helper, and a map from field names to such setters drives `readFields`, which walks the
 * fields that are present. Nested voices and tracks go through the same path, so an error collects
 * the names of the fields around it on its way out. Fields that are left out keep the defaults of
 * recipe.hpp.
 */
#include "synth/reader.hpp"

#include <functional>
#include <map>

namespace synth {
namespace {

using cinder::ContentError;
using cinder::Value;

void read(const Value& value, double& out) {
    out = value.asNumber();
}

void read(const Value& value, bool& out) {
    out = value.asBool();
}

void read(const Value& value, std::string& out) {
    out = value.asText();
}

// Zero is refused as well as negative numbers: a `Sweep` that starts at 0 counts as switched off,
// and the length of a glide uses 0 for the whole voice.
double positive(const Value& value) {
    if (value.asNumber() <= 0)
        value.expected("a number above 0");
    return value.asNumber();
}

void read(const Value& value, Sweep& out) {
    if (value.isNumber()) {
        // Only `from` is given, so `to` takes its default, which is `from`: 440 becomes a steady
        // 440.
        out = {positive(value)};
        return;
    }
    const auto& items = value.asList();
    if (items.size() != 2 && items.size() != 3)
        value.expected("{ from, to } or { from, to, seconds }");
    // { 800, 200 } leaves the seconds at 0, so the glide lasts as long as the voice, while { 800,
    // 200, 0.5 } glides for half a second.
    out = {positive(items[0]), positive(items[1]), items.size() == 3 ? positive(items[2]) : 0};
}

void read(const Value& value, Wobble& out) {
    const auto& items = value.asList();
    if (items.size() != 2)
        value.expected("{ rate, depth }");
    out = {positive(items[0]), positive(items[1])};
}

void read(const Value& value, Wave& out) {
    static const std::map<std::string, Wave> waves{
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},        {"square", Wave::Square},
        {"pluck", Wave::Pluck}, {"noise", Wave::Noise},       {"crackle", Wave::Crackle}};
    if (!waves.contains(value.asText()))
        value.expected("the name of a wave");
    out = waves.at(value.asText());
}

// Declared ahead of `into`, whose template would not find them otherwise: lookup by argument type
// does not search an unnamed namespace.
void read(const Value& value, std::vector<Voice>& out);
void read(const Value& value, std::vector<Track>& out);

using Fields = std::map<std::string, std::function<void(const Value&)>>;

// The setter keeps a reference to the member, so it must be used while the object is alive and has
// not moved.
template <class T>
auto into(T& member) {
    return [&member](const Value& value) { read(value, member); };
}

auto intoPositive(double& member) {
    return [&member](const Value& value) { member = positive(value); };
}

// Zero is allowed here, unlike in `positive`, since it is a meaningful time: no delay, no hold, or
// no release.
auto intoSeconds(double& member) {
    return [&member](const Value& value) {
        member = value.asNumber();
        if (member < 0 || member > 60)
            value.expected("from 0 to 60 seconds");
    };
}

// A wrong `pitch` in a layer is labelled "pitch" here, and then "layers" by the outer call that
// was reading the recipe.
void readFields(const Value& value, const Fields& known) {
    for (const auto& [name, field] : value.asTable().fields) {
        try {
            if (!known.contains(name))
                throw ContentError{"there is no such field"};
            known.at(name)(field);
        } catch (const ContentError& error) {
            throw error.within(name);
        }
    }
}

/// A voice, or a list in which further lists are spliced.
void read(const Value& value, std::vector<Voice>& out) {
    // The items come first and may be lists themselves, so a saw followed by a list of a sine and
    // a noise gives three voices in that order. The order matters, as `playTogether` derives each
    // voice's seed from it.
    for (const Value& item : value.asTable().items)
        read(item, out);
    // A plain list has no named fields and adds no voice of its own. A table with both items and
    // fields adds its own voice after those of its items.
    if (value.asTable().fields.empty())
        return;
    // Taken after the items are read, because the recursion may grow `out` and would leave an
    // earlier reference dangling.
    Voice& voice = out.emplace_back();
    readFields(value, {{"wave", into(voice.wave)},
                       {"pitch", into(voice.pitch)},
                       {"width", intoPositive(voice.width)},
                       {"detune", into(voice.detune)},
                       {"fm_ratio", intoPositive(voice.fmRatio)},
                       {"fm_depth", into(voice.fmDepth)},
                       {"vibrato", into(voice.vibrato)},
                       {"tremolo", into(voice.tremolo)},
                       {"drive", intoPositive(voice.drive)},
                       {"lowpass", into(voice.lowpass)},
                       {"highpass", into(voice.highpass)},
                       {"bandpass", into(voice.bandpass)},
                       {"resonance", intoPositive(voice.resonance)},
                       {"at", intoSeconds(voice.at)},
                       {"attack", intoSeconds(voice.attack)},
                       {"hold", intoSeconds(voice.hold)},
                       {"decay", intoSeconds(voice.decay)},
                       {"sustain", intoPositive(voice.sustain)},
                       {"release", intoSeconds(voice.release)},
                       {"gain", intoPositive(voice.gain)}});
}

void read(const Value& value, std::vector<Track>& out) {
    for (const Value& item : value.asList()) {
        // The instrument and the notes go by position and the rest by name, so one table holds
        // both: two items, then fields such as `level`.
        const auto& parts = item.asTable().items;
        if (parts.size() != 2)
            item.expected("a track that starts with its instrument and its notes");
        Track& track = out.emplace_back();
        read(parts[0], track.instrument);
        read(parts[1], track.notes);
        readFields(item, {{"level", into(track.level)},
                          {"pan", into(track.pan)},
                          {"reverb", into(track.reverb)},
                          {"echo", into(track.echo)}});
        // `mixTracks` takes the square roots of 1 - pan and 1 + pan, which a pan beyond these
        // limits would turn into NaN.
        if (std::abs(track.pan) > 1)
            throw ContentError{"pan: must be from -1 to 1"};
    }
}

} // namespace

// Checks the fields one by one. Whether they make sense together, such as layers beside tracks, is
// for `render` to decide.
Recipe readRecipe(const Value& value) {
    Recipe recipe;
    readFields(value, {{"layers", into(recipe.layers)},
                       {"reverb", into(recipe.reverb)},
                       {"seconds", intoSeconds(recipe.seconds)},
                       {"tracks", into(recipe.tracks)},
                       {"tempo", intoPositive(recipe.tempo)},
                       {"loop", into(recipe.loop)},
                       {"room", intoPositive(recipe.room)},
                       {"loudness", into(recipe.loudness)}});
    return recipe;
}

} // namespace synth
