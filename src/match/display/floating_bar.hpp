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

    void follow(PlayerController& fighter, bool showEnemyHealth);

    void late(float) override;

private:
    void showState();
    void rise();
    void keepOnScreen();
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
    float nameWidth = 0;
};

} // namespace cinder::match
