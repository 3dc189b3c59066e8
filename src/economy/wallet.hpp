#pragma once

#include "engine/prefs/prefs.hpp"

#include <algorithm>
#include <limits>

namespace cinder::economy {

/// Adds to a saved number, which stops at the ends of 32 bits. Does not save.
inline void addTo(Prefs& prefs, IntKey key, int amount) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t sum = std::int64_t{prefs.get(key)} + amount;
    prefs.set(key, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

/// What something costs. The balances live only in the preferences, so nobody ever pays from a stale copy.
struct Price {
    IntKey currency;
    int amount = 0;
    int gate = 0; ///< The balance that it takes to buy, where that is more than the amount.

    bool affordable(const Prefs& prefs) const { return prefs.get(currency) >= std::max(amount, gate); }

    /// Takes the amount if it is affordable. Does not save, so that what it buys goes into the same save.
    [[nodiscard]] bool pay(Prefs& prefs) const {
        if (!affordable(prefs))
            return false;
        addTo(prefs, currency, -amount);
        return true;
    }
};

} // namespace cinder::economy
