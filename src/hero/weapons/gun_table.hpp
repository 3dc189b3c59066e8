#pragma once

#include "engine/prefs/key.hpp"

#include <array>

namespace cinder::hero {

/// All that tells one of the hero's guns from another.
struct GunRow {
    /// What only some guns do.
    enum class Style {
        rifle,
        pistol, ///< Held in one hand.
        twin,   ///< One in each hand: two shots and two rounds at a time.
        shotgun ///< Enlarges its shot, and mirrors it with the hero.
    };

    /// Bool parameters of the hero's animator, each true for one frame.
    struct Parameters {
        std::string_view select, shoot, reload, shootSecond;
    };

    /// The gun's own fields for the arm that holds it, and for its firing object or, with a cooldown, its sound.
    struct OwnFields {
        std::string_view arm, report;
    };

    /// The weapon switch's fields. Those of the take button and the pick-up are "Select" and "ammo" + `take`.
    struct SwitchFields {
        std::string_view script, object, button, take;
    };

    /// The fields of `HealthBar`, which silences the gun at death.
    struct HealthFields {
        std::string_view object, firing;
    };

    std::string_view input; ///< Switches to the gun. With "Select" in front, it takes the gun from a pick-up.
    std::string_view kind, singleScriptKind;
    std::string_view pickupTag;
    int slot = 2;
    Style style = Style::rifle;
    bool comesInGold = false;

    int rounds = 0;     ///< In a magazine.
    IntKey spares;      ///< Magazines. Without a name, a fixed count.
    float reload = 0;   ///< Seconds; 0 for a gun that has only the one load.
    float speed = 90;   ///< Of its shots.
    float cooldown = 0; ///< Seconds between shots; 0 for an automatic gun, whose interval is scene data.

    Parameters parameters;
    OwnFields own;
    SwitchFields inSwitch;
    HealthFields inHealth;

    bool automatic() const { return cooldown == 0; }
    bool reloads() const { return reload > 0; }
};

inline constexpr std::size_t gunCount = 15;

/// In the order in which their switch inputs are read.
extern const std::array<GunRow, gunCount> gunTable;

} // namespace cinder::hero
