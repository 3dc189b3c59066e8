#pragma once

#include "engine/prefs/prefs.hpp"
#include "engine/scene/component.hpp"

#include <variant>

namespace cinder::economy {

/// A saved number that upgrades raise, and that a mission reads when it starts.
class Stat {
public:
    /// For a bar that raises nothing.
    Stat() = default;
    Stat(IntKey whole) : key(whole) {}
    Stat(FloatKey real) : key(real) {}

    void raise(Prefs& prefs, int amount) const;
    std::string text(const Prefs& prefs) const;

private:
    std::variant<std::monostate, IntKey, FloatKey> key;
};

/// A saved fill, brought to between 0 and 1.
float savedFill(const Prefs& prefs, FloatKey key);

/// A meter that the shop sells clicks of. Its whole state is in the preferences; its widgets only show that.
class UpgradeBar : public Component {
public:
    virtual bool complete() const = 0;
    /// One click. It writes all that follows from it at once, and leaves the saving to the shop, which has taken the
    /// price.
    virtual void updateProgress() = 0;

protected:
    Prefs& prefs() const { return world().get<Prefs>(); }
};

} // namespace cinder::economy
