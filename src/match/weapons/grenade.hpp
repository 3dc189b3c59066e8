#pragma once

#include "engine/audio/sound_source.hpp"
#include "engine/physics/body.hpp"
#include "match/rules/player_instance.hpp"
#include "net/scene/network_component.hpp"

namespace cinder::match {

/// A thrown grenade: a network object, created with the force of the throw and the thrower's id. The thrower's client
/// keeps its fuse and deals its damage.
class GrenadeController : public net::NetworkComponent {
public:
    static void describe(Kind<GrenadeController>& kind);

    void wake() override;
    void start() override;
    void collisionBegan(const Contact& contact) override;
    void drawMarks(Marks& marks) const override;

private:
    void collisionSound() { aus->playOnce(impactSound); }
    void explode();

    int damage = 0;
    float radius = 0;
    float delay = 0; ///< The fuse, in seconds.
    Sound impactSound;
    Ref<SoundSource> aus;
    Template explosionEffect;
    Ref<Object> graphic;
    Ref<Body> rg;

    Participant owner;
};

/// Keeps the copies of a network object's body on the track of the real one.
class BodySync : public net::NetworkComponent {
public:
    void onSerializeView(net::Stream& stream) override;
};

} // namespace cinder::match
