#pragma once

#include "engine/prefs/key.hpp"
#include "engine/prefs/save_file.hpp"
#include "engine/scene/world.hpp"

#include <utility>

namespace cinder {

/// Everything that is remembered between runs: `world().get<Prefs>()`. It lives only in memory unless a file is opened.
///
/// A write can be read back at once, and reaches the file with the next `save`, scene change, app pause or quit. A key
/// that holds another type, or a value that the key does not take, reads as if it were missing.
class Prefs : public System {
public:
    explicit Prefs(World& world) : world(world) {}

    /// Reads the file, and saves to it from now on. A damaged one is set aside. One that cannot be read is left alone
    /// for the whole run, which then saves nothing. Both are logged.
    void open(const std::string& file);

    int get(IntKey key) const;
    float get(FloatKey key) const;
    std::string get(TextKey key) const;
    bool isSet(FlagKey key) const;

    void set(IntKey key, int value) { write(key.name, value); }
    void set(FloatKey key, float value) { write(key.name, value); }
    void set(TextKey key, std::string_view value) { write(key.name, std::string{value}); }
    void set(FlagKey key) { write(key.name, key.marker); }

    /// Whether the key holds a value of its own type.
    bool has(IntKey key) const;
    bool has(FloatKey key) const;
    bool has(TextKey key) const;
    bool has(FlagKey key) const { return has(IntKey{key.name}); }
    void remove(std::string_view name);
    void removeAll();

    /// Writes every change out, all or nothing. If that fails it is logged, and tried again every few seconds.
    void save();
    bool hasUnsavedChanges() const { return unsaved; }
    /// Whether this run's progress is not reaching the file: it could not be read, or the last save failed.
    bool failsToSave() const { return unreadable || retryAt.has_value(); }
    /// True the first time that it is asked while saving fails, and never again in the run, so that the player is
    /// told once.
    bool tellOfFailure() { return failsToSave() && !std::exchange(told, true); }

    void endFrame() override;
    void sceneChanged() override { save(); }
    void appPaused(bool) override { save(); }
    void appQuit() override { save(); }

private:
    template <class T>
    const T* find(std::string_view name) const;
    void write(std::string_view name, SavedValue value);

    World& world;
    SavedValues values;
    std::string file;
    bool unsaved = false;
    bool unreadable = false, told = false;
    std::optional<double> retryAt; ///< In real time, while saving fails.
};

} // namespace cinder
