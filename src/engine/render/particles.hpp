#pragma once

#include "engine/base/random.hpp"
#include "engine/render/graphic.hpp"

namespace cinder {

/// A number, or `{ min, max }` to draw one from.
struct Range {
    float min = 0, max = 0;
};
void read(const Source& source, Range& out);

/// A particle effect. It starts afresh each time it becomes live; its object's scale scales all of it.
class Particles : public Drawable {
public:
    static void describe(Kind<Particles>& kind);

    // These three cover the effects on the objects below as well.

    /// Emits from the beginning. Particles in flight stay.
    void play();
    /// Emits no more. Particles in flight live out their lives.
    void stop();
    /// False once it has played out: nothing is in flight and nothing more will come.
    bool alive() const;

    void loaded() override;
    void enable() override;
    void disable() override;
    void late(float dt) override;
    void draw(Painter& painter) const override;

    float rate = 0; ///< Particles a second.

private:
    /// Only its birth is kept, and its flight is worked out when it is drawn: an unseen effect costs next to nothing.
    struct Particle {
        double born;
        float life;
        Vec2 position, velocity;
        float size, rotation, spin;
    };

    void begin();
    void emitBurst(double when);
    void emitFor(float seconds);
    void emit(double when);

    int burst = 0;
    float duration = 1;
    bool loop = false, prewarm = false;
    bool additive = false, alignToMotion = false, attached = false;
    Vec2 area{0};
    float heading = 90, spread = 360;
    float gravity = 0, drag = 0;
    Range life{1, 1}, speed, size{1, 1}, rotation, spin;
    std::vector<float> sizes;
    std::vector<Colour> colours;

    std::vector<Particle> particles;
    Random random;
    double now = 0;
    float intoCycle = 0;
    float owed = 0; ///< The fraction of a particle that `rate` has not yet paid out.
    bool emitting = false;
    bool beginning = false; ///< Emitting begins in `late`, when the object has been put in its place.
};

} // namespace cinder
