#include "playtest/autoplay/stride.hpp"

#include <algorithm>

namespace cinder::autoplay {
namespace {

// Changes of speed in one step. The feet take `friction` off a run in a step; but they keep their way in the step in
// which they land, and slip off an edge sooner than the toes below reach, which this model leaves out: a gentler grip
// as it stops keeps its plans on the safe side.
constexpr float push = 3, friction = 1.17f, grip = 0.94f, leap = 20, gravity = 0.784f;

constexpr float toeReach = 0.3f; ///< How far past an edge it still stands.
constexpr float stepUp = 1, stepDown = 0.6f, clipCorner = 0.4f;

} // namespace

Stride::Stride(const Terrain& ground, Lifts liftsAre, Vec2 feet, Vec2 speed)
    : terrain(&ground), lifts(liftsAre), feet_(feet), velocity(speed) {
    // It stands only if it moves as the ground does: it may be flying past a corner.
    if (settle(feet.y - stepDown) && std::abs(velocity.y - speed.y) > 1.5f && std::abs(speed.y) > 0.5f) {
        feet_ = feet;
        standing_ = false;
        riding = nullptr;
    }
    // At rest it is held up by something, if only by the tip of a boot.
    if (!standing_ && glm::length(speed) < 0.01f)
        for (const float aside : {-halfWidth, halfWidth}) {
            feet_.x = feet.x + aside;
            if (settle(feet.y - stepDown))
                break;
            feet_ = feet;
        }
    velocity = speed;
}

void Stride::step(float way, bool jump) {
    if (standing_ && !riding && way == 0 && !jump && velocity.x == 0) {
        time_ += stepTime;
        if (!terrain->lifts().empty())
            settle(feet_.y - stepDown);
        return;
    }
    // As the hero's own controls do: a push while it is slower than the top speed, which may take it past that, and a
    // trim back to it in the next step that still finds ground. A jump from a slow start may fly faster than a run.
    if (way != 0 && (standing_ || steeringLeft > 0 || groundInReach(way))) {
        const float before = velocity.x;
        if (std::abs(before) > topSpeed)
            velocity.x = std::copysign(topSpeed, before);
        if (way * before < topSpeed)
            velocity.x += way * push;
    }
    steeringLeft = std::max(steeringLeft - 1, 0);
    if (standing_ && way == 0 && !(jump && vigour > 0))
        velocity.x -= std::clamp(velocity.x, -grip, grip);
    else if (standing_ && !jump)
        velocity.x -= std::clamp(velocity.x, -friction, friction);
    if (standing_ && jump) {
        velocity.y += leap * (1 + 0.04f * static_cast<float>(vigour));
        if (riding) // A rising lift passes on some of its speed.
            velocity.y += std::max(liftStep().y, 0.0f) / stepTime * 0.5f * static_cast<float>(1 + vigour);
        standing_ = false;
        riding = nullptr;
        steeringLeft = 2 + vigour;
    }
    if (riding)
        feet_ += liftStep();
    time_ += stepTime;
    moveAcross();
    moveUpOrDown();
}

Vec2 Stride::liftStep() const {
    return riding->shiftIn(time_ + stepTime) - riding->shiftIn(time_);
}

bool Stride::groundInReach(float way) const {
    const float reach = 0.8f + 0.4f * static_cast<float>(vigour), depth = 0.8f + 0.2f * static_cast<float>(vigour);
    return terrain->floor(feet_.x + way * reach, feet_.y - depth, feet_.y + toeReach).has_value();
}

void Stride::moveAcross() {
    if (velocity.x == 0)
        return;
    const float side = glm::sign(velocity.x);
    const float x = feet_.x + velocity.x * stepTime * (1 + 0.04f * static_cast<float>(vigour));
    const float low = feet_.y + (standing_ ? stepUp : clipCorner), high = feet_.y + height;
    if (terrain->blocked(x + side * halfWidth, low, high) || terrain->blocked(x + side * halfWidth / 2, low, high))
        velocity.x = 0;
    else
        feet_.x = x;
}

void Stride::moveUpOrDown() {
    if (standing_ && settle(feet_.y - stepDown))
        return;
    velocity.y -= gravity;
    const float y = feet_.y + velocity.y * stepTime;
    if (velocity.y > 0 && terrain->blocked(feet_.x, feet_.y + height - clipCorner, y + height))
        velocity.y = 0;
    else if (velocity.y > 0 || !settle(y))
        feet_.y = y;
}

bool Stride::settle(float low) {
    const float deckReach = feet_.y + (standing_ || time_ == 0 ? 0.3f : 0.02f);
    // No plan may count on the toes.
    const float toes = time_ == 0 || (standing_ && velocity.x == 0) ? toeReach : 0;
    std::optional<float> top;
    float slope = 0;
    for (const float x : {feet_.x, feet_.x - toes, feet_.x + toes}) {
        for (const Ledge& ledge : terrain->column(x))
            if ((ledge.sort != Ledge::Sort::liftPath || lifts == Lifts::supposed) && ledge.top >= top.value_or(low) &&
                ledge.top <= (ledge.sort == Ledge::Sort::solid ? feet_.y + stepUp : deckReach)) {
                top = ledge.top;
                slope = ledge.slope;
            }
        if (top)
            break;
    }
    riding = nullptr;
    if (lifts == Lifts::real)
        for (const Lift& lift : terrain->lifts()) {
            const Vec2 shift = lift.shiftIn(time_);
            const float x = feet_.x - shift.x, deck = lift.deck.max.y + shift.y;
            if (x > lift.deck.min.x - toes && x < lift.deck.max.x + toes && deck >= top.value_or(low) &&
                deck <= feet_.y + 0.3f) {
                top = deck;
                slope = 0;
                riding = &lift;
            }
        }
    standing_ = top.has_value();
    if (top) {
        feet_.y = *top;
        velocity.y = slope * velocity.x;
    }
    return standing_;
}

bool Stride::onBrink() const {
    if (!riding)
        return terrain->onBrink(feet_);
    constexpr float margin = 1.2f;
    const float x = feet_.x - riding->shiftIn(time_).x;
    return x < riding->deck.min.x + margin || x > riding->deck.max.x - margin;
}

} // namespace cinder::autoplay
