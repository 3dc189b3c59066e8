#include "levels/mover.hpp"

#include <algorithm>

namespace cinder::levels {

void Mover::describe(Kind<Mover>& kind, const Script& script) {
    kind.field("pos1", &Mover::pos1)
        .field("pos2", &Mover::pos2)
        .field("startPos", &Mover::startPos)
        .required("speed", &Mover::speed);
    if (std::ranges::any_of(script.steps, [](const Step& step) { return step.name.text == onPos3.text; }))
        kind.field("pos3", &Mover::pos3);
    kind.inherit<Scripted>(script);
}

void Mover::start() {
    nextPos = startPos->position3();
    Scripted::start();
}

void Mover::frame(float dt) {
    if (standsOn(*pos1)) {
        headForPos2();
        runStep(onPos1);
    }
    if (standsOn(*pos2)) {
        if (!std::exchange(arrived, true))
            runStep(onArrival);
        runStep(onPos2);
    }
    if (pos3 && standsOn(*pos3))
        runStep(onPos3);
    object().setPosition(moveTowards(position(), nextPos, speed * dt));
}

// Below a parent, far from the origin, a position that is worked out afresh is off by more than a point's width.
// That must not undo a landing.
Vec3 Mover::position() const {
    const Vec3 actual = object().position3();
    return glm::distance(actual, nextPos) < 0.001f ? nextPos : actual;
}

bool Mover::standsOn(const Object& point) const {
    return glm::distance(position(), point.position3()) < 0.00001f;
}

void Mover::drawMarks(Marks& marks) const {
    if (pos1 && pos2)
        marks.line(pos1->position(), pos2->position(), Colour{});
}

} // namespace cinder::levels
