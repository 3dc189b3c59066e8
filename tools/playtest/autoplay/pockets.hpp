#pragma once

#include "playtest/autoplay/sight.hpp"
#include "playtest/autoplay/thumbs.hpp"

namespace cinder {
class Text;
}

namespace cinder::autoplay {

/// What the hero carries, as far as the display tells: two guns and a knife, and grenades.
class Pockets {
public:
    Pockets(World& played, Thumbs& hands) : world(played), thumbs(hands) {}

    /// Reads the display, and draws another weapon when the one in hand is dry.
    void check();

    /// Whether a pick-up is worth having. A `thrifty` player leaves guns lying until its own run low.
    bool wants(const Thing& pickup, bool thrifty) const;
    /// Takes a gun, if the hero is at it.
    void take(const Thing& gun);

    int roundsLeft() const { return slots[0].rounds + slots[1].rounds; }
    int grenades() const;

private:
    struct Slot {
        std::string_view name;
        int rounds = 150; ///< Taken for plenty until the gun has been in hand.
        int magazine = 0;
    };

    void draw(std::string_view slot);
    std::size_t slotFor(const Thing& gun) const;

    World& world;
    Thumbs& thumbs;
    Ref<Text> roundsLabel, grenadesLabel;
    std::array<Slot, 2> slots{{{"First slot"}, {"Second slot"}}};
    double settledAt = 0; ///< The display takes a moment to follow a switch.
};

} // namespace cinder::autoplay
