/*
 * Turns the colliders on the screen into remembered things, each sorted, given a moment from which
 * it counts as noticed, and followed until it is forgotten. A look sees what overlaps the view,
 * then the blasts under warning signs, then whoever fires from off the screen; after that it drops
 * stale memories and lists the noticed ones. Harms and reaches are learnt by name, so that what
 * one thing has taught holds for its namesakes, in memory or met later. `blame` names the cause of
 * a hurt from that memory, and `feel` learns from such a name.
 */
#include "playtest/autoplay/sight.hpp"

#include "enemies/health/health.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

namespace cinder::autoplay {
namespace {

using Sort = Thing::Sort;

constexpr float quickestReaction = 0.2f, slowestReaction = 0.4f;
constexpr int oneShotMissedIn = 5;
constexpr double never = 1e9;
constexpr double shortestWarning = 1, warningTime = 1.4;
constexpr float tracedFrom = 16; ///< Units past the edge of the screen from which fire is returned.
constexpr float patienceWithShields = 15;
constexpr float closeQuarters = 10;
constexpr float leastHazard = 10;    ///< The mildest hurt again and again.
constexpr float untried = 15;        ///< What it expects of a hurt that it has not yet felt.
constexpr double foeRemembered = 90; ///< Seconds for which it keeps in mind where it saw an enemy.

/// Whether a touch hurts: bullets, blasts, blades and flames all look the part. How much is learnt by feeling it.
bool harmful(tags::Tag tag) {
    constexpr tags::Tag harms[]{tags::damage,  tags::damage2,  tags::damage3, tags::damage4,
                                tags::damage5, tags::damage6,  tags::damage7, tags::damage8,
                                tags::damage9, tags::damage10, tags::damager, tags::bomb};
    return std::ranges::find(harms, tag) != std::end(harms);
}

bool hasAny(const Object& object, std::initializer_list<std::string_view> kinds) {
    return std::ranges::any_of(kinds, [&](std::string_view kind) { return object.find(kind) != nullptr; });
}

void recogniseTarget(Thing& thing, BarHealth& health, const std::map<std::string, float>& reaches) {
    const Object& owner = health.object();
    thing.name = owner.name();
    thing.health = health;
    thing.healthLeft = health.healthLeft();
    if (!dynamic_cast<enemies::Health*>(&health)) {
        thing.sort = hasAny(owner, {"Bocha", "BARRELBOOM", "DINAMITBOOM"}) ? Sort::explosive
                     : owner.find("Bocha2")                                ? Sort::valve
                                                                           : Sort::breakable;
        return;
    }
    thing.sort = Sort::foe;
    thing.key = isKey(owner);
    thing.shielded = owner.findBelow("Shield") != nullptr;
    if (const auto reach = reaches.find(thing.name); reach != reaches.end())
        thing.reach = reach->second;
}

void recogniseDanger(Thing& thing, const Collider& collider, float gravity) {
    const Object& object = collider.object();
    // These hurt by what they leave behind, and so have no tag.
    thing.lingers = hasAny(object, {"BULLETGRAN2", "BOMBBOOM3", "BOMBBOOM4", "Boomelect"});
    if (!thing.lingers && object.name() != "Mine" && !harmful(collider.tag()))
        return;
    thing.harm = untried;
    const Body* body = collider.body();
    // The body must sit on the collider's own object, so a part of something larger that moves is
    // a hazard and not a shot. A trigger counts as a shot only if it is moving when it is
    // recognised.
    const bool flies = body && &body->object() == &object && (!collider.trigger() || body->velocity() != Vec2{0});
    thing.sort = flies ? Sort::shot : Sort::hazard;
    if (!flies) {
        thing.harm = std::max(thing.harm, leastHazard);
        // Blasts and blows do not come back in the same place.
        if (object.find("WhenShown") || object.findAbove<enemies::Health>())
            thing.pause = 0;
        return;
    }
    thing.gravity = body->type() == BodyType::dynamic ? body->gravityScale() * gravity : 0;
    thing.fragile = object.layer() == "Missile";
    // Shells, and whatever falls or flies under its own power, go off where they land; a bullet only hits.
    constexpr float shell = 0.5f;
    // Goes by the longer side: a box of 0.6 by 0.2 is a shell and gets a burst of 3, while a plain
    // bullet of 0.3 by 0.2 without gravity gets 0, which also lets `recognise` overlook it now and
    // then.
    const bool big = std::max(thing.box.size().x, thing.box.size().y) >= shell;
    thing.burst = big || thing.gravity > 0 || thing.fragile || thing.lingers ? 3 : 0;
}

} // namespace

bool isKey(const Object& enemy) {
    const Object* mark = enemy.findBelow("KeyMark");
    return mark && mark->shown();
}

Sight::Sight(World& seen, Random& chance) : world(seen), physics(seen.get<Physics>()), random(chance) {
    world.root().forEachWithin([&](Object& object) {
        if (object.find("Bocha6") || object.name() == "Impact")
            warnings.push_back({object});
    });
}

void Sight::look() {
    before = std::exchange(now, world.clock.time);
    const Camera* camera = Camera::main(world);
    const std::optional<Box> view = camera ? std::optional{camera->visible()} : std::nullopt;
    if (view) {
        const QueryFilter filter{.layers = ~physics.layers({"Hero", "HeroShot", "Wheel", "Shield", "Marker"})};
        for (Collider* collider : physics.overlapBox({view->min, view->max}, filter))
            see(*collider);
        seeWarnings(*view);
        // The list is emptied before the loop, so that each line of fire is traced once and `see`
        // may add new ones meanwhile.
        for (const auto& [from, heading] : std::exchange(firedFrom, {}))
            traceFire(*view, from, heading);
    }
    std::erase_if(memory, [&](const Thing& thing) { return forgotten(thing); });

    // The pointers gathered here go into `memory`, so all that adds to it or erases from it has to
    // come first.
    noticed.clear();
    for (Thing& thing : memory) {
        const bool there = thing.sort == Sort::hazard || (thing.collider && thing.collider->live());
        const bool standing = !thing.health || thing.healthLeft > 0;
        if (thing.sort != Sort::scenery && thing.noticedAt <= now && there && standing)
            noticed.push_back(&thing);
    }
    if (view)
        recallFoes(*view);
}

// The reference holds only until the next call, which may make the memory grow and move. A
// collider already known keeps the time at which it was noticed.
Thing& Sight::see(Collider& collider) {
    const auto known = std::ranges::find(memory, Ref{collider}, &Thing::collider);
    Thing& thing = known != memory.end() ? *known : memory.emplace_back(recognise(collider));
    watch(thing, collider);
    return thing;
}

/// A shot from off the screen points back at whoever fired it, who can then be fired back at. Only that one is found:
/// the first enemy on its line, going back from where it came into view.
void Sight::traceFire(const Box& view, Vec2 from, Vec2 heading) {
    // The boxes tried are wider than the stride, so they overlap and leave no gap along the line.
    // The heading must not be zero, which `recognise` checks before it notes one down.
    constexpr float stride = 1, width = 2.5f;
    const Box around = view.grown({tracedFrom, tracedFrom});
    const Vec2 back = -normalised(heading);
    const QueryFilter foes{.layers = physics.layers({"Enemy"}), .triggers = false};
    for (Vec2 at = from; around.contains(at); at += back * stride) {
        if (view.contains(at))
            continue;
        for (Collider* foe : physics.overlapBox({at - width / 2, at + width / 2}, foes))
            if (!view.overlaps(boxOf(*foe))) {
                see(*foe);
                return;
            }
    }
}

void Sight::recallFoes(const Box& view) {
    for (const Thing* thing : noticed)
        if (thing->sort == Sort::foe && thing->lastSeen == now) {
            const auto known = std::ranges::find(sightings_, thing->collider, &Sighting::who);
            Sighting& sighting = known != sightings_.end() ? *known : sightings_.emplace_back();
            sighting = {thing->collider, thing->name, thing->box, now, thing->key};
        }
    // What it finds gone where it looks, or sees fall, it no longer counts on.
    std::erase_if(sightings_, [&](const Sighting& sighting) {
        // A foe last seen at 100 seconds is dropped at 130 if the middle of its old box is then in
        // view without it, and otherwise once 190 has passed.
        return now - sighting.at > foeRemembered || (sighting.at < now && view.contains(sighting.box.centre()));
    });
}

void Sight::seeWarnings(const Box& view) {
    // The order of the conditions matters: the age grows while the sign is shown, even off the
    // screen, because the view is checked last. It is never set back, so a sign has 1.4 seconds of
    // warning in all.
    for (Warning& warning : warnings)
        if (warning.sign && warning.sign->shown() && (warning.age += now - before) < warningTime &&
            view.contains(warning.sign->position()))
            for (Collider* blast : warning.sign->findAllWithin<Collider>()) {
                Thing& thing = see(*blast);
                thing.pause = 0;
                thing.dueIn = static_cast<float>(shortestWarning - warning.age);
            }
}

Thing Sight::recognise(Collider& collider) {
    const Object& object = collider.object();
    Thing thing{.collider = collider, .name = object.name(), .box = boxOf(collider), .lastSeen = now};
    const bool shootable = !collider.trigger() && object.layer() != "Debris" && !harmful(collider.tag());
    auto* health = object.findAbove<BarHealth>();
    // A collider under a foe's health but outside the "Enemy" layer is no target itself. It goes
    // on down the chain and may still turn out to be a danger.
    const bool shield = dynamic_cast<enemies::Health*>(health) && object.layer() != "Enemy";
    if (health && shootable && !shield)
        recogniseTarget(thing, *health, reaches);
    else if (shootable && object.find("VENTIL"))
        thing.sort = Sort::valve;
    else if (object.hasTag(tags::grenades))
        thing.sort = Sort::grenades;
    else if (object.name().starts_with("Pickup "))
        thing.sort = Sort::gun;
    else
        recogniseDanger(thing, collider, physics.gravity());
    if (thing.sort == Sort::scenery)
        return thing;

    thing.noticedAt = now + random.between(quickestReaction, slowestReaction);
    if (thing.sort == Sort::shot) {
        const Thing* shooter = shooterOf(thing);
        thing.name = shooter ? shooter->name : "shots from off the screen";
        if (!shooter && collider.body()->velocity() != Vec2{0})
            firedFrom.emplace_back(thing.centre(), collider.body()->velocity());
        if (thing.burst == 0 && random.below(oneShotMissedIn) == 0)
            thing.noticedAt = never;
    } else if (const Object* owner = object.parent(); thing.sort == Sort::hazard && owner) {
        const auto* wielder = owner->findAbove<enemies::Health>();
        if (owner->name() == "Pulse" && owner->parent())
            owner = owner->parent();
        const bool generic = object.name() == "Hurt" || object.name() == "BlastArea";
        thing.name = wielder ? wielder->object().name() : generic ? owner->name() : object.name();
        // Without a wielder this may find a thing that has no health, so the result counts only
        // together with `wielder`. `watchBlow` learns by `thing.name`, which must be set by then.
        const auto dealer = std::ranges::find_if(memory, [&](const Thing& foe) { return foe.health.get() == wielder; });
        if (wielder && dealer != memory.end())
            watchBlow(thing, dealer->box);
    }
    if (const auto felt = harms.find(thing.name); felt != harms.end())
        thing.harm = thing.sort == Sort::hazard ? std::max(felt->second, leastHazard) : felt->second;
    return thing;
}

/// A blow reaches so far from the body that deals it; whoever deals it is kept at that distance from then on.
void Sight::watchBlow(const Thing& blow, const Box& wielder) {
    constexpr float margin = 0.75f;
    // A blow that ends at 7, dealt by a body that ends at 5, sticks out by 2 and teaches a reach
    // of 2.75. One that stays within the body's width teaches nothing.
    if (const float reach = std::max(blow.box.max.x - wielder.max.x, wielder.min.x - blow.box.min.x); reach > 0)
        learnReach(blow.name, reach + margin);
}

void Sight::learnReach(const std::string& name, float reach) {
    // A reach only grows, and 10 units or more are not taken for a blow: with 2.75 known, 2 and 12
    // are ignored and 4 is learnt. A new name starts from 0.
    if (reach <= 0 || reach >= closeQuarters || reach <= reaches[name])
        return;
    reaches[name] = reach;
    for (Thing& thing : memory)
        if (thing.sort == Sort::foe && thing.name == name)
            thing.reach = reach;
}

void Sight::feel(float harm, const std::string& cause, const Box& body) {
    if (harm <= 0 || cause == "something unseen" || cause == "a fall")
        return;
    // A foe who hurts from close by, and not with a shot, is one to keep away from.
    const Thing* nearest = nullptr;
    bool shot = false;
    for (const Thing& thing : memory) {
        const bool fresh = now - thing.lastSeen < 0.2;
        // Shots bear the name of their shooter, so the cause alone does not tell a shot from a
        // touch. A fresh shot of that name within 2 units rules out learning a reach.
        shot = shot || (thing.sort == Sort::shot && thing.name == cause && fresh &&
                        distanceTo(thing.box.grown(body.size() / 2.0f), body.centre()) < 2);
        if (thing.sort == Sort::foe && thing.name == cause && fresh &&
            (!nearest || distanceTo(thing.box, body.centre()) < distanceTo(nearest->box, body.centre())))
            nearest = &thing;
    }
    if (nearest && !shot) {
        // With 1.5 units between foe and body the reach learnt is 2.5; if they overlap, the gap is
        // negative, is taken as 0, and gives 1.
        const Vec2 gap = glm::max(nearest->box.min - body.max, body.min - nearest->box.max);
        learnReach(cause, std::max(gap.x, 0.0f) + 1);
    }
    float& felt = harms[cause];
    felt = std::max(felt, harm);
    for (Thing& thing : memory)
        if (thing.name == cause && thing.harm > 0)
            thing.harm = thing.sort == Sort::hazard ? std::max(felt, leastHazard) : felt;
}

void Sight::watch(Thing& thing, const Collider& collider) {
    const double away = now - std::exchange(thing.lastSeen, now);
    if (thing.sort == Sort::scenery)
        return;
    const Vec2 was = thing.centre();
    thing.box = boxOf(collider);
    if (thing.sort == Sort::shot && collider.body()->velocity() != Vec2{0})
        thing.velocity = collider.body()->velocity();
    else if (thing.sort == Sort::hazard && away > Thing::flicker && thing.pause != 0)
        thing.pause = static_cast<float>(away);
    else if (away > 0)
        thing.velocity = glm::mix(thing.velocity, (thing.centre() - was) / static_cast<float>(away), 0.5f);

    // The exchange stores the present health and returns the former, so any loss counts as a hit,
    // whoever dealt it. `failures` is left as it was.
    if (thing.health && thing.health->healthLeft() < std::exchange(thing.healthLeft, thing.health->healthLeft())) {
        lastHit_ = now;
        thing.effort = 0;
        thing.shunnedUntil = 0;
        thing.shotInVain = false;
    }
    if (const Component* valve = collider.object().find("VENTIL"); valve && !valve->live())
        thing.sort = Sort::scenery;
}

bool Sight::forgotten(const Thing& thing) const {
    const double away = now - thing.lastSeen;
    switch (thing.sort) {
    case Sort::scenery: return away > 0;
    case Sort::shot: return away > 0.15;
    case Sort::hazard: return away > 8 || (!thing.collider && away > 0.15);
    case Sort::gun: return !thing.collider || away > 90;
    default: return !thing.collider || away > 3;
    }
}

bool Sight::spend(Thing& thing, float seconds, float patience) const {
    thing.effort += seconds;
    if (thing.effort < (thing.shielded ? patienceWithShields : patience))
        return false;
    thing.effort = 0;
    // The first time it is left alone for 6 seconds, then 12, then 18, but a key enemy for 3 each
    // time. The count goes up only afterwards, so that the first wait is not doubled.
    thing.shunnedUntil = now + (thing.key ? 3 : 6.0 * (1 + thing.failures));
    ++thing.failures;
    return true;
}

const Thing* Sight::shooterOf(const Thing& shot) const {
    const Thing* shooter = nullptr;
    float nearest = 6;
    for (const Thing& foe : memory)
        if (const float gap = distanceTo(foe.box, shot.centre()); foe.sort == Sort::foe && gap < nearest) {
            nearest = gap;
            shooter = &foe;
        }
    return shooter;
}

std::string Sight::blame(const Box& body) const {
    std::string name = "something unseen";
    float nearest = 5;
    for (const Thing& thing : memory) {
        // The box grown by half the body's size, measured to the body's centre, gives the gap
        // between the two boxes, and 0 if they overlap. The nearest within 5 units takes the
        // blame; failing that, the name stays one that `feel` ignores.
        const float gap = distanceTo(thing.box.grown(body.size() / 2.0f), body.centre());
        if (thing.harm > 0 && now - thing.lastSeen < 0.2 && gap < nearest) {
            nearest = gap;
            name = thing.name;
        }
    }
    return name;
}

} // namespace cinder::autoplay
