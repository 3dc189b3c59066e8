/*
 * Chooses a target, a ground and a move for the hero on foot, and works the thumbs to carry them
 * out. think() shoots, then at intervals gives the route a cost for standing in each place and has
 * footwork choose a move, which steer() runs or jumps by.
 */
#include "playtest/autoplay/walker.hpp"

namespace cinder::autoplay {
namespace {

constexpr double snagTime = 12;
// Counted in calls of think(): moves are chosen at 0, 2, 4 and grounds at 0, 6, 12, so a new
// ground gets a move in the same call, unless a jump is just starting.
constexpr int looksPerMove = 2, looksPerGround = 6;
constexpr double takeOffTime = 0.1;
constexpr float gunHeight = 3.65f, gunRange = 25, knifeRange = 3;
constexpr float searchRadius = 50; ///< For ammunition that it has passed.
/// Units of running that it will go out of its way to end one unit nearer to its goal.
constexpr float determination = 8;

} // namespace

// With the count at 0, the next think() chooses a ground at once on the new chart.
void Walker::terrainChanged() {
    route.chart();
    looksSinceChoice = 0;
}

void Walker::think() {
    pockets.check();
    Thing* target = shoot(muzzleAt(position()));
    Thing* foe = opponent(target);
    Thing* pickup = wantedPickup();
    useItem(target);
    if (target)
        throwGrenade(*target);

    if (looksSinceChoice % looksPerGround == 0)
        chooseGround(foe, pickup);
    if (looksSinceChoice++ % looksPerMove == 0 && world.clock.time >= airborneAt) {
        // The longer a hazard bars the way, the readier it is to run through.
        const auto caution = static_cast<float>(std::exp2(-std::max(0.0, stalledFor() - 2 * restless) / 2));
        // Caution stays 1 until the hero has stalled for twice `restless`, then halves every two
        // seconds: four seconds later it is 0.25.
        const std::vector<Danger> dangers =
            style == Style::onlyRun ? std::vector<Danger>{} : foresee(sight, terrain, world.clock.time, caution);
        footwork.choose(stride(), dangers, world.clock.time, caution);
    }
}

void Walker::steer() {
    thumbs.go(footwork.move.way());
    // Stride does not know that round feet can hang on the corner of a ledge, which a jump clears.
    const bool snagged = stalledFor() > snagTime && footwork.move.way() != 0 && glm::length(velocity()) < 0.01f;
    // advance() stands first so that it runs in each frame, snagged or not.
    if ((footwork.move.advance(world.clock.dt) || snagged) && thumbs.press("Jump"))
        airborneAt = world.clock.time + takeOffTime;
}

/// A lift that does not start for one who stands in its middle is taken for one that goes nowhere.
bool Walker::tiredOf(const Lift& lift) {
    constexpr float middle = 0.6f;
    constexpr double patience = 3;
    const bool inMiddle = std::abs(position().x - lift.deck.centre().x) < middle;
    // Only an unbroken stay counts, as a look that finds the hero off the middle clears the time.
    // There since 20, it gives up at the first look from 23 on.
    if (!inMiddle || !liftTriedSince)
        liftTriedSince = inMiddle ? std::optional{world.clock.time} : std::nullopt;
    if (!liftTriedSince || world.clock.time - *liftTriedSince < patience)
        return false;
    terrain.giveUp(lift);
    liftTriedSince.reset();
    return true;
}

Stride Walker::stride() const {
    return {terrain, Stride::Lifts::real, position(), velocity()};
}

Muzzle Walker::muzzleAt(Vec2 feet) const {
    return {feet + Vec2{0, gunHeight}, pockets.roundsLeft() > 0 ? gunRange : knifeRange};
}

Thing* Walker::wantedPickup() {
    if (!fights())
        return nullptr;
    Thing* nearest = nullptr;
    for (Thing* thing : sight.things()) {
        if (!pockets.wants(*thing, objective.arena()))
            continue;
        const float gap = distanceTo(thing->box, position());
        if (thing->sort == Thing::Sort::gun && gap < 2)
            pockets.take(*thing);
        const bool near =
            objective.arena() || (desperate() && gap < searchRadius) || (sight.inView(*thing) && thing->failures == 0);
        if (near && !sight.shunned(*thing) && (!nearest || gap < distanceTo(nearest->box, position())))
            nearest = thing;
    }
    return nearest;
}

void Walker::chooseGround(Thing* foe, Thing* pickup) {
    if (pickup && (!foe || desperate())) {
        sight.spend(*pickup, looksPerGround * lookSpan, 8);
        seek({Box::around(pickup->box.at({0.5f, 0}), {1.5f, 1}), "fetching " + pickup->name});
    } else if (foe) {
        seekFiringPosition(*foe);
    } else if (const Lift* lift = stride().lift(); lift && lift->waiting && !tiredOf(*lift)) {
        // Well within the 0.6 that tiredOf() counts as the middle, so that getting there starts
        // its clock.
        seek({Box::around(lift->deck.at({0.5f, 1}), {0.2f, 1}), "trying to start a lift"});
    } else {
        seek(goal());
    }
    if (pockets.roundsLeft() == 0)
        doing_ += ", out of ammunition";
}

void Walker::seek(const Goal& goal) {
    doing_ = goal.reason;
    const bool wary = objective.arena() || objective.shutIn();
    // A place 5 units nearer to the goal is worth 40 units of running.
    route.seek([&](Vec2 feet) { return determination * distanceTo(goal.place, feet) + (wary ? unease(feet) : 0); });
}

void Walker::seekFiringPosition(const Thing& foe) {
    constexpr float noLine = 60, closest = 9;
    doing_ = fighting(foe);
    // Each time that it comes to nothing, it tries from nearer.
    const float boldness = 1 + 0.5f * static_cast<float>(foe.failures % 4);
    // It lets an enemy come that is coming anyway.
    const bool coming = foe.velocity.x * (position().x - foe.centre().x) > 0;
    const Box expected = foe.box.grown({coming ? std::abs(foe.velocity.x) : 0, 0});
    route.seek([&](Vec2 feet) {
        const Muzzle muzzle = muzzleAt(feet);
        const float gap = distanceTo(expected, muzzle.position);
        // Less of the level shows behind the hero than ahead.
        const bool behind = feet.x > foe.centre().x && !objective.arena();
        // With rounds left and `behind` false this is 20. After three failures boldness is 2.5 and
        // it is 8; a fourth brings back 20.
        const float furthest = muzzle.range * (behind ? 0.55f : 0.8f) / boldness;
        // How far the gap lies outside the wanted band. If `furthest` is 20, the band is 9 to 20,
        // and a gap of 24 or of 5 gives 4.
        const float misfit = std::max({gap - furthest, std::min(closest, furthest / 2) - gap, 0.0f});
        // Within the band the far end is cheapest. With only the knife, unease is left out, since
        // it would drive the hero away from the foe it has to reach.
        return (muzzle.range > knifeRange ? unease(feet) : 0) + 3 * misfit + 0.4f * std::max(furthest - gap, 0.0f) +
               (gap <= muzzle.range && gunnery.opening(muzzle, foe.box) ? 0 : noLine);
    });
}

float Walker::unease(Vec2 feet) const {
    constexpr float byBarrel = 25, elbowRoom = 13;
    const Vec2 chest = muzzleAt(feet).position;
    float total = gunnery.nearExplosive(chest) ? byBarrel : 0;
    // A foe 5 units from the chest adds 2.5 * 8 = 20, and one at 13 or beyond adds nothing.
    for (const Thing* thing : sight.things())
        if (thing->sort == Thing::Sort::foe)
            total += 2.5f * std::max(elbowRoom - distanceTo(thing->box, chest), 0.0f);
    return total;
}

void Walker::throwGrenade(const Thing& target) {
    constexpr float armour = 900, throwLength = 19;
    const Vec2 to = target.box.at({0.5f, 0}) - position();
    const bool landsOnIt = std::abs(std::abs(to.x) - throwLength) < 2 + target.box.size().x / 2 && std::abs(to.y) < 3;
    // For a target 6 wide, `landsOnIt` takes distances between 14 and 24. The hero must also face
    // it, and be neither running nor about to jump.
    if (target.healthLeft < armour || !landsOnIt || std::abs(target.velocity.x) > 1 || pockets.grenades() == 0 ||
        to.x * body->scale().x < 0 || footwork.move.way() != 0 || footwork.move.jump ||
        world.clock.time < nextGrenadeAt)
        return;
    if (thumbs.press("Grenade"))
        nextGrenadeAt = world.clock.time + 1.5;
}

} // namespace cinder::autoplay
