/*
 * Reads, raises and prints the saved numbers behind the upgrade bars, for whichever type of key a
 * stat holds.
 */
#include "economy/upgrade_bar.hpp"

#include "economy/wallet.hpp"

namespace cinder::economy {

void Stat::raise(Prefs& prefs, int amount) const {
    if (amount == 0)
        return;
    if (const auto* whole = std::get_if<IntKey>(&key))
        addTo(prefs, *whole, amount);
    else if (const auto* real = std::get_if<FloatKey>(&key))
        prefs.set(*real, prefs.get(*real) + static_cast<float>(amount));
}

std::string Stat::text(const Prefs& prefs) const {
    if (const auto* whole = std::get_if<IntKey>(&key))
        return std::to_string(prefs.get(*whole));
    // Rounded for show only; the stored value keeps its fraction.
    if (const auto* real = std::get_if<FloatKey>(&key))
        return fmt::format("{:.0f}", prefs.get(*real));
    return "";
}

float savedFill(const Prefs& prefs, FloatKey key) {
    const float fill = prefs.get(key);
    // The comparison is also false for a NaN, which therefore becomes 0 like a negative fill.
    return fill > 0 ? std::min(fill, 1.0f) : 0;
}

} // namespace cinder::economy
