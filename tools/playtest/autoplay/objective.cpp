#include "playtest/autoplay/objective.hpp"

#include "enemies/health/health.hpp"
#include "levels/route_mark.hpp"
#include "playtest/autoplay/sight.hpp"

#include <algorithm>

namespace cinder::autoplay {
namespace {

constexpr Vec2 markSize{2.4f, 5};
constexpr float searchRadius = 90;
constexpr float runOut = 12; ///< Enough for a car to leave the finish behind.

bool isLive(const Ref<Component>& component) {
    return component && component->live();
}

} // namespace

std::string wordsFor(Vec2 place) {
    return fmt::format("{}, {}", std::lround(place.x), std::lround(place.y));
}

Objective::Objective(World& played, Vec2 from) : world(played), start(from) {
    for (Component* component : world.root().findAllWithin<Component>()) {
        if (component->kindName().starts_with("ControlLevel"))
            finishes.emplace_back(component);
        else if (component->kindName() == "Proverkaslide")
            arena_ = true;
        else if (component->kindName() == "HeldView")
            heldViews.emplace_back(component);
        else if (auto* mark = dynamic_cast<levels::RouteMark*>(component))
            marks.emplace_back(mark);
    }
}

Goal Objective::next(Vec2 position) {
    const levels::RouteMark* mark = nextMark(position);
    if (const Component* view = heldView())
        return {Box::around(view->object().position() - Vec2{4, 0}, {10, 40}), "waiting for a zone to open"};
    if (mark) {
        const Vec2 place = mark->object().position();
        return {Box::around(place, {1, 1}), "going to the route mark at " + wordsFor(place)};
    }
    return arena() ? Goal{Box::around(start, {8, 40}), "waiting for the next wave"} : pastFinish(position);
}

const Component* Objective::heldView() const {
    const auto view = std::ranges::find_if(heldViews, isLive);
    return view == heldViews.end() ? nullptr : view->get();
}

const levels::RouteMark* Objective::nextMark(Vec2 position) {
    const auto mark = std::ranges::find_if(marks, [](const auto& each) { return each && each->live(); });
    if (mark == marks.end())
        return nullptr;
    if (!Box::around((*mark)->object().position(), markSize).contains(position))
        onMarkSince.reset();
    else if (!onMarkSince)
        onMarkSince = world.clock.time;
    if (!onMarkSince || world.clock.time < *onMarkSince + (*mark)->wait)
        return mark->get();
    onMarkSince.reset();
    marks.erase(mark);
    return nextMark(position);
}

Goal Objective::pastFinish(Vec2 position) const {
    const auto finish = std::ranges::find_if(finishes, isLive);
    const Collider* line = finish == finishes.end() ? nullptr : (*finish)->object().find<Collider>();
    if (!line)
        return {Box::around(position + Vec2{500, 0}, {1, 400}), "heading right"};
    Box place = boxOf(*line);
    place.min.x = place.max.x = place.centre().x > start.x ? place.max.x + runOut : place.min.x - runOut;
    return {place, "heading for the finish"};
}

std::optional<Goal> Objective::straggler(Vec2 position) const {
    const Physics& physics = world.get<Physics>();
    std::optional<Goal> goal;
    float nearest = searchRadius;
    for (const Collider* body :
         physics.overlapCircle(position, searchRadius, {.layers = physics.layers({"Enemy"}), .triggers = false})) {
        const auto* health = body->object().findAbove<enemies::Health>();
        if (!health || health->healthLeft() <= 0)
            continue;
        const Object& enemy = health->object();
        const Vec2 place = enemy.position();
        if (const float gap = isKey(enemy) ? 0 : glm::distance(place, position); gap < nearest) {
            nearest = gap;
            goal = {Box::around(place, {16, 8}), "looking for " + enemy.name() + " at " + wordsFor(place)};
        }
    }
    return goal;
}

} // namespace cinder::autoplay
