#pragma once

#include "engine/scene/kind.hpp"
#include "match/event.hpp"
#include "net/scene/network_component.hpp"

namespace cinder::match {

class PlayerController;

/// Sends a fighter that enters its trigger to one of its exits. With no exits it is only a way out.
class Portal : public net::NetworkComponent {
public:
    static void describe(Kind<Portal>& kind);

    /// Where the feet of an arrival go.
    Vec2 arrivalPoint() const { return object().position() + Vec2{exitPoint}; }

    void wake() override;
    void triggerBegan(const Contact& contact) override;
    void triggerEnded(const Contact& contact) override;
    void drawMarks(Marks& marks) const override;

    std::vector<Ref<Portal>> exit;
    Event<PlayerController&> onPlayerEnter, onPlayerArrived;

private:
    void triggerPortal(int playerID);
    void doEnterPortal(PlayerController& fighter);
    void doPortalArrive(PlayerController& fighter);

    Vec3 exitPoint{0};
    std::string portalEnterVFX, portalExitVFX; ///< The names of pools.
    Ref<Object> normal, exitOnly;              ///< Its two looks.

    /// Those that came out here and have not stepped away yet. Fighters, not participants: one may die on the spot.
    std::vector<Ref<PlayerController>> arriving;
};

} // namespace cinder::match
