#pragma once

#include "common/steps.hpp"

namespace cinder::levels {

// A mover runs these in every frame in which it stands on that point...
inline constexpr StepName onPos1 = "(pos1)";
inline constexpr StepName onPos2 = "(pos2)";
inline constexpr StepName onPos3 = "(pos3)";
// ...and this in the first frame on `pos2` only.
inline constexpr StepName onArrival = "(arrival)";

/// Takes its object to `startPos` and, if that puts it on `pos1`, on to `pos2`, at a constant speed.
/// The kinds whose names begin with Go: lifts, vans and scripted entrances.
class Mover : public Scripted {
public:
    using Scripted::Scripted;

    static void describe(Kind<Mover>& kind, const Script& script);

    void start() override;
    void frame(float dt) override;
    void drawMarks(Marks& marks) const override;

    /// Where it goes, for whoever wants to ride it.
    struct Course {
        Vec2 from, to, next;
        float speed;
    };
    Course course() const { return {pos1->position(), pos2->position(), nextPos, speed}; }

    void headForPos1() { nextPos = pos1->position3(); }
    void headForPos2() { nextPos = pos2->position3(); }
    void headForPos3() { nextPos = pos3->position3(); }

private:
    Vec3 position() const;
    bool standsOn(const Object& point) const;

    Ref<Object> pos1, pos2, pos3, startPos;
    float speed = 0;
    Vec3 nextPos{0};
    bool arrived = false;
};

} // namespace cinder::levels
