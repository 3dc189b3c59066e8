#pragma once

#include "engine/audio/sound_source.hpp"
#include "engine/scene/kind.hpp"
#include "net/scene/network_component.hpp"

namespace cinder::match {

/// Throws a fighter upwards, once each time it enters the trigger, on the client that runs the fighter.
class JumpPad : public net::NetworkComponent {
public:
    static void describe(Kind<JumpPad>& kind);

    void wake() override { receive(net::calls::Jumped, &JumpPad::jumped); }
    void triggerBegan(const Contact& contact) override;
    void triggerStays(const Contact& contact) override { triggerBegan(contact); }
    void triggerEnded(const Contact& contact) override;

    float force = 0; ///< The upward speed that it gives.

private:
    void jumped();

    Sound launch;
    Ref<SoundSource> aus;
};

} // namespace cinder::match
