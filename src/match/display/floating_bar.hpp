#pragma once

#include "engine/ui/bar.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "match/fighter/player_controller.hpp"

namespace cinder::match {

/// The name, health and shield over a fighter. It is a widget, so it keeps its size as the camera zooms, and it removes
/// itself when its fighter falls. Over fighters who stand together, the bars stack up rather than overlap.
class FloatingBar : public Component {
public:
    static void describe(Kind<FloatingBar>& kind);

    /// It keeps below whatever of `keepClearOf` is shown where it would be: the clock and the boards at the top.
    void follow(PlayerController& fighter, bool showEnemyHealth, std::vector<Ref<Object>> keepClearOf = {});

    void late(float) override;

private:
    void showState();
    void rise();
    void keepOnScreen();
    void keepClear();
    bool live() const { return owner && !owner->isDead; }
    /// In the canvas: its name as written, and its gauges.
    Box footprint() const;

    Ref<PlayerController> owner;
    float yOffset = 0; ///< Above its feet, in units.
    Colour nameTextColorOwner;
    Ref<Text> playerNameText;
    Ref<Image> hpFill, shieldFill;
    Ref<Bar> rateOfFireIndicator;
    Ref<Object> hpBarObj, shieldBarObj;
    std::vector<Ref<Object>> keepClearOf;
    float nameWidth = 0;
};

} // namespace cinder::match
