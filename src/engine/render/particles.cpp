/*
 * Emits, ages and draws particles. late moves an effect's clock on, adds births and erases what
 * has outlived its life; draw then works out each place from the values fixed at birth and the
 * age, with no step from frame to frame. play, stop and alive reach all the effects found within
 * the object, while enable and disable concern this one alone.
 */
#include "engine/render/particles.hpp"

#include "engine/render/painter.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

namespace cinder {
namespace {

constexpr std::size_t mostParticles = 2000;

/// Effects do not draw on the world's random numbers, so that adding one never changes how a run plays out.
struct EffectSeeds {
    // An effect takes its own seed from here in enable, so the same order of enabling gives the
    // same seeds.
    Random random{7};
};

/// The value at `share` of the way through evenly spread stops.
template <class T>
T along(const std::vector<T>& stops, float share, T without) {
    if (stops.empty())
        return without;
    // Three stops at a share of 0.75 give place 1.5, halfway from the second to the third. At 1
    // both indices stop at the last.
    const float place = share * static_cast<float>(stops.size() - 1);
    const auto before = std::min(static_cast<std::size_t>(place), stops.size() - 1);
    using cinder::mix, glm::mix;
    return mix(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
}

} // namespace

void read(const Source& source, Range& out) {
    if (source.value.isNumber()) {
        out.min = out.max = static_cast<float>(source.value.asNumber());
        return;
    }
    std::array<float, 2> ends{};
    read(source, ends);
    out = {ends[0], ends[1]};
}

void Particles::describe(Kind<Particles>& kind) {
    using P = Particles;
    kind.field("picture", &P::picture).field("colour", &P::colour).field("order", &P::order);
    kind.field("additive", &P::additive).field("alignToMotion", &P::alignToMotion).field("attached", &P::attached);
    kind.field("burst", &P::burst).field("rate", &P::rate).field("duration", &P::duration);
    kind.field("loop", &P::loop).field("prewarm", &P::prewarm);
    kind.field("area", &P::area).field("direction", &P::heading).field("spread", &P::spread);
    kind.field("gravity", &P::gravity).field("drag", &P::drag);
    kind.field("life", &P::life).field("speed", &P::speed).field("size", &P::size);
    kind.field("rotation", &P::rotation)
        .field("spin", &P::spin)
        .field("sizes", &P::sizes)
        .field("colours", &P::colours);
    kind.handler("Play", &P::play).handler("Stop", &P::stop);
}

void Particles::loaded() {
    // With a duration of 0 a looping effect would never leave the loop in emitFor, and draw
    // divides by life.
    if (duration <= 0 || std::min(life.min, life.max) <= 0)
        throw ContentError{"duration and life must be above 0"};
}

void Particles::play() {
    for (Particles* effect : object().findAllWithin<Particles>())
        if (effect->live())
            effect->begin();
}

void Particles::stop() {
    // Particles already out live on to their end, and alive stays true until the last is gone.
    for (Particles* effect : object().findAllWithin<Particles>())
        effect->emitting = false;
}

bool Particles::alive() const {
    return std::ranges::any_of(object().findAllWithin<Particles>(),
                               [](const Particles* effect) { return effect->emitting || !effect->particles.empty(); });
}

void Particles::enable() {
    random = Random{world().get<EffectSeeds>().random.next()};
    begin();
}

void Particles::disable() {
    emitting = false;
    particles.clear();
}

void Particles::begin() {
    // The burst waits for the next late, and takes the pose the object has by then. Particles from
    // an earlier play are kept.
    emitting = beginning = true;
    intoCycle = owed = 0;
}

void Particles::late(float dt) {
    if (emitting && std::exchange(beginning, false)) {
        // The first frame ignores dt. Prewarm runs the clock on by the longest life instead, so
        // that a looping stream starts at full density.
        const float headStart = prewarm ? std::max(life.min, life.max) : 0;
        emitBurst(now);
        emitFor(headStart);
    } else {
        emitFor(dt);
    }
    std::erase_if(particles, [&](const Particle& particle) { return now - particle.born >= particle.life; });
}

/// Moves the effect's clock on, and gives each particle the very moment of its birth, so that a stream has no clumps.
void Particles::emitFor(float seconds) {
    const double end = now + seconds;
    while (emitting && seconds > 0) {
        // Time is split where a cycle ends, so that a looping burst is born right there. With
        // duration 1 and 0.9 into the cycle, 0.3 seconds go as 0.1, a burst, then 0.2.
        const bool cycleEnds = seconds >= duration - intoCycle;
        const float stretch = cycleEnds ? duration - intoCycle : seconds;
        now += stretch;
        seconds -= stretch;
        intoCycle = cycleEnds ? 0 : intoCycle + stretch;
        // At rate 10, a stretch of 0.25 owes 2.5: births 0.15 and 0.05 before now, and 0.5 carried
        // over.
        for (owed += rate * stretch; owed >= 1; owed -= 1)
            emit(now - (rate > 0 ? (owed - 1) / rate : 0));
        if (cycleEnds && loop)
            emitBurst(now);
        else if (cycleEnds)
            emitting = false;
    }
    if (!loop && rate <= 0)
        emitting = false;
    // Emission may have ended partway, yet the clock must cover the whole time, or particles still
    // out would stop ageing.
    now = end;
}

void Particles::emitBurst(double when) {
    for (int i = 0; i < burst; ++i)
        emit(when);
}

void Particles::emit(double when) {
    // A birth beyond the limit is lost, not put off: emitFor counts it off all the same.
    if (particles.size() >= mostParticles)
        return;
    const auto draw = [&](Range range) { return random.between(range.min, range.max); };
    const auto around = [&](float extent) { return random.between(-extent / 2, extent / 2); };
    Particle particle{.born = when,
                      .life = draw(life),
                      .position = {around(area.x), around(area.y)},
                      .velocity = direction(heading + around(spread)),
                      .size = draw(size),
                      .rotation = draw(rotation),
                      .spin = draw(spin)};
    particle.velocity *= draw(speed);
    // Free particles go into world space at birth, so the object's later moves leave them behind.
    // Aligned ones skip the pose's rotation, which their velocity already carries.
    if (!attached) {
        const Pose& pose = object().pose();
        const Transform toWorld = Transform::of(pose);
        particle.position = toWorld(particle.position);
        particle.velocity = toWorld.along(particle.velocity);
        particle.size *= std::abs(pose.scale.y);
        particle.rotation += alignToMotion ? 0 : pose.rotation;
    }
    particles.push_back(particle);
}

void Particles::draw(Painter& painter) const {
    if (particles.empty() || !picture)
        return;
    const Pose& pose = object().pose();
    if (!attached)
        painter.enter(Transform::of(pose).inverse());
    const Transform space = painter.state.transform;
    // Free particles are outside the object's scale, so the pull takes it on here; attached ones
    // get it from the transform.
    const Vec2 pull{0, -gravity * (attached ? 1 : std::abs(pose.scale.y))};
    painter.state.additive = additive;

    for (const Particle& particle : particles) {
        const float age = std::max(static_cast<float>(now - particle.born), 0.0f);
        const float share = age / particle.life;
        // How long the first speed, and the pull, have in effect been at work against the drag.
        const bool dragged = drag > 0.01f;
        // With drag 2 at age 1, kept is about 0.14, coasted 0.43 and fallen 0.28; without drag
        // they are 1, 1 and 0.5. Drag near 0 takes the plain formulas, as the others divide by it.
        const float kept = dragged ? std::exp(-drag * age) : 1;
        const float coasted = dragged ? (1 - kept) / drag : age;
        const float fallen = dragged ? (age - coasted) / drag : age * age / 2;

        const float facing = alignToMotion ? angleOf(particle.velocity * kept + pull * coasted) : 0;
        const float scale = particle.size * along(sizes, share, 1.0f) / Picture::pixelsPerUnit;
        painter.state.transform =
            space * Transform::moving(particle.position + particle.velocity * coasted + pull * fallen) *
            Transform::turning(facing + particle.rotation + particle.spin * age) * Transform::scaling(Vec2{scale});
        painter.draw(picture, picture.box(), colour * along(colours, share, Colour{}));
    }
}

} // namespace cinder
