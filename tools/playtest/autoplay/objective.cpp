/*
 * The constructor scans the scene once for finishes, held views, plates and switches, and `next`
 * then turns what is left of them into one goal. A held view comes first, then the nearest fitting
 * that has been seen, then the arena's start or the far side of the finish. Fittings carry their
 * own timers and are dropped from the list for good once they are done or have taken too long, so
 * `next` has to be called regularly for those times to be right.
 */
#include "playtest/autoplay/objective.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "playtest/autoplay/sight.hpp"

#include <algorithm>

namespace cinder::autoplay {
namespace {

constexpr Vec2 footprint{2.4f, 5}; ///< Of where the hero stands on a plate or at a switch.
constexpr float searchRadius = 90;
/// A plate is left once what it moves has come to rest, or when nothing seems to come of it.
constexpr double settleTime = 0.4, longestOnPlate = 4, longestSought = 30;
constexpr float runOut = 12; ///< Enough for a car to leave the finish behind.

// The reference is tested first, because a component found at the start may be gone by now.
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
        else if (const auto* sprite = dynamic_cast<const Sprite*>(component))
            for (const bool plate : {true, false})
                if (sprite->picture.name() == (plate ? "props/mission/plate" : "props/mission/switch"))
                    fittings.push_back({component->object(), plate});
    }
}

Goal Objective::next(Vec2 position, double groundMovedAt) {
    // Comes before the test for a held view, although that may override the result, so that
    // fittings are still marked as seen and reached while the player is shut in.
    const Fitting* fitting = nextFitting(position, groundMovedAt);
    if (const Component* view = heldView())
        return {Box::around(view->object().position() - Vec2{4, 0}, {10, 40}), "waiting for a zone to open"};
    if (fitting) {
        const Vec2 place = fitting->object->position();
        return {Box::around(place, {1, 1}), fmt::format("{} the {} at {}", fitting->plate ? "standing on" : "going to",
                                                        fitting->plate ? "plate" : "switch", wordsFor(place))};
    }
    return arena() ? Goal{Box::around(start, {8, 40}), "waiting for the next wave"} : pastFinish(position);
}

const Component* Objective::heldView() const {
    const auto view = std::ranges::find_if(heldViews, isLive);
    return view == heldViews.end() ? nullptr : view->get();
}

Objective::Fitting* Objective::nextFitting(Vec2 position, double groundMovedAt) {
    const double now = world.clock.time;
    const Camera* camera = Camera::main(world);
    const Box view = camera ? camera->visible() : Box{};
    Fitting* nearest = nullptr;
    for (Fitting& fitting : fittings) {
        if (!fitting.object || !fitting.object->shown())
            continue;
        // Once seen, a fitting stays seen when it leaves the view. Without a camera nothing new is
        // marked.
        fitting.seen = fitting.seen || (camera && view.contains(fitting.object->position()));
        const float gap = glm::distance(fitting.object->position(), position);
        if (fitting.seen && (!nearest || gap < glm::distance(nearest->object->position(), position)))
            nearest = &fitting;
    }
    if (!nearest)
        return nullptr;

    Fitting& fitting = *nearest;
    const bool there = Box::around(fitting.object->position(), footprint).contains(position);
    // Stepping off clears the time, so that only an unbroken stay on a plate counts.
    if (!there)
        fitting.reachedAt.reset();
    else if (!fitting.reachedAt)
        fitting.reachedAt = now;
    // Starts when the fitting first becomes the nearest one and is not reset when another takes
    // its place, so the 30 seconds also run on during detours.
    if (!fitting.soughtSince)
        fitting.soughtSince = now;
    // On a plate reached at 10 s, with the ground last moving at 12 s, this holds after 12.4 s. If
    // nothing moves, or the movement does not stop, the plate is done after 14 s. A switch is done
    // as soon as it is reached.
    const bool settled = fitting.reachedAt && groundMovedAt > *fitting.reachedAt && now - groundMovedAt > settleTime;
    const bool done = fitting.reachedAt && (!fitting.plate || settled || now - *fitting.reachedAt > longestOnPlate);
    if (!done && now - *fitting.soughtSince < longestSought)
        return &fitting;
    // Matches by address, as fittings have no other identity. `fitting` and `nearest` must not be
    // used after this; the search starts again on a list that is one shorter, so it comes to an
    // end.
    std::erase_if(fittings, [&](const Fitting& each) { return &each == &fitting; });
    return nextFitting(position, groundMovedAt);
}

Goal Objective::pastFinish(Vec2 position) const {
    const auto finish = std::ranges::find_if(finishes, isLive);
    const Collider* line = finish == finishes.end() ? nullptr : (*finish)->object().find<Collider>();
    if (!line)
        return {Box::around(position + Vec2{500, 0}, {1, 400}), "heading right"};
    Box place = boxOf(*line);
    // Narrows the box to a line beyond the side that faces away from the start. With the start at
    // 0, a finish from 300 to 310 gives 322, and one from -310 to -300 gives -322.
    place.min.x = place.max.x = place.centre().x > start.x ? place.max.x + runOut : place.min.x - runOut;
    return {place, "heading for the finish"};
}

std::optional<Goal> Objective::straggler(Vec2 position, const std::vector<Sighting>& sightings) const {
    std::optional<Goal> goal;
    float nearest = searchRadius;
    for (const Sighting& sighting : sightings) {
        const Vec2 place = sighting.box.at({0.5f, 0});
        // A key counts as 0 away, so it beats the rest at whatever distance, and the first key in
        // the list stays chosen. Others must be within the search radius.
        if (const float gap = sighting.key ? 0 : glm::distance(place, position); gap < nearest) {
            nearest = gap;
            goal = {Box::around(place, {16, 8}),
                    "looking for " + sighting.name + " where it was at " + wordsFor(place)};
        }
    }
    return goal;
}

} // namespace cinder::autoplay
