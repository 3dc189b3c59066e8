/*
 * Holds saved values in a map in memory, and writes the whole map to a file when `save` finds it
 * changed. Setting a value only marks the map as unsaved. A failed save keeps that mark and sets a
 * time for `endFrame` to try again.
 */
#include "engine/prefs/prefs.hpp"

#include <cmath>

namespace cinder {
namespace {

constexpr double secondsBetweenTries = 5;

// Only damage is handled here. A `SaveError` from setting the file aside goes on to `open`.
SavedValues readOrSetAside(const std::string& file, Log& log) {
    try {
        return readSave(file);
    } catch (const DamagedSave& damage) {
        log.warning("The save is damaged ({}). It is kept as {}, and the game starts afresh", damage.what(),
                    setSaveAside(file).string());
        return {};
    }
}

} // namespace

void Prefs::open(const std::string& path) {
    try {
        values = readOrSetAside(path, world.log);
        // Set only after a successful read, so a failed one does not make `path` a target for
        // `save`.
        file = path;
        unsaved = false;
    } catch (const SaveError& error) {
        world.log.warning("Cannot read {} ({}). It is left as it is, and this run will not be saved", path,
                          error.what());
        unreadable = true;
    }
}

// Null for a missing name and for a value of another type alike.
template <class T>
const T* Prefs::find(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Prefs::get(IntKey key) const {
    return has(key) ? *find<int>(key.name) : key.fallback;
}

float Prefs::get(FloatKey key) const {
    return has(key) ? *find<float>(key.name) : key.fallback;
}

std::string Prefs::get(TextKey key) const {
    const std::string* value = find<std::string>(key.name);
    return value ? *value : "";
}

bool Prefs::has(IntKey key) const {
    const int* value = find<int>(key.name);
    return value && (!key.positive || *value > 0);
}

bool Prefs::has(FloatKey key) const {
    const float* value = find<float>(key.name);
    // NaN already fails the comparison; `isfinite` turns away infinity.
    return value && (!key.positive || (*value > 0 && std::isfinite(*value)));
}

bool Prefs::has(TextKey key) const {
    return find<std::string>(key.name) != nullptr;
}

bool Prefs::isSet(FlagKey key) const {
    const int* value = find<int>(key.name);
    return value && *value == key.marker;
}

void Prefs::write(std::string_view name, SavedValue value) {
    if (world.tracer)
        world.tracer("saved", name, std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
    values.insert_or_assign(std::string{name}, std::move(value));
    unsaved = true;
}

void Prefs::remove(std::string_view name) {
    // Removing a name that is not there leaves nothing new to save.
    unsaved |= values.erase(std::string{name}) > 0;
}

void Prefs::removeAll() {
    values.clear();
    unsaved = true;
}

void Prefs::save() {
    if (!unsaved)
        return;
    try {
        if (!file.empty())
            writeSave(file, values);
        // Reached without a file too, where memory is all there is to keep.
        unsaved = false;
        retryAt.reset();
    } catch (const SaveError& error) {
        // Logged once for each run of failures, since a success resets `retryAt`.
        if (!retryAt)
            world.log.warning("Cannot save to {} ({}). Progress is kept in memory until it can", file, error.what());
        // A failure at 100 is retried in the first frame from 105 on.
        retryAt = world.clock.realTime + secondsBetweenTries;
    }
}

void Prefs::endFrame() {
    if (retryAt && world.clock.realTime >= *retryAt)
        save();
}

} // namespace cinder
