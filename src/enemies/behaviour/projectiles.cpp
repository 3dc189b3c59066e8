/*
 * Flies enemy projectiles and ends them on contact, through one class driven by table rows. A row
 * names the motion, the tags that stop it and the steps to run. The chasing motions set a velocity
 * in frame(), steering happens in physicsStep(), and a launched projectile gets no guidance from
 * either. collisionBegan() matches the tag of what was touched against the row, runs the hit step
 * and then copies the effect. Removal is left to the steps, so each row has to bring its own.
 */
#include "common/homing.hpp"
#include "common/steps.hpp"
#include "common/tags.hpp"
#include "enemies/enemy_kinds.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/contact.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

namespace cinder::enemies {
namespace {

using namespace steps;
using namespace tags;

constexpr StepName onHit = "(hit)";

enum class Motion {
    launched,     ///< By the velocity that it was given, and physics.
    chase,        ///< Straight at the hero.
    turnAndChase, ///< The same, with its picture turning after.
    steer,        ///< Along its nose, which is its up axis and turns towards the hero.
};

/// What stops a projectile, and the field of the effect that it leaves at each contact point, if any.
struct Stop {
    // A tag belongs in one Stop of a row at most: collisionBegan() goes through them all, and a
    // second match would run the hit step again.
    std::vector<Tag> tags;
    std::string_view effect;
};

struct ProjectileRow {
    std::string_view name;
    Motion motion = Motion::launched;
    std::vector<Stop> stops;
    StepTable steps;
};

/// An enemy's bullet, shell, missile or bomb. It does no damage itself: its target goes by its tag.
class Projectile : public Scripted {
public:
    explicit Projectile(const ProjectileRow& from) : Scripted(from.steps), row(from) {}

    static void describe(Kind<Projectile>& kind, const ProjectileRow& row) {
        if (row.motion == Motion::chase)
            kind.field("moveSpeed", &Projectile::chaseSpeed);
        // There is no field for chaseSpeed here, so this motion keeps its default of 7.
        if (row.motion == Motion::turnAndChase)
            kind.field("rotationSpeed", &Projectile::turnRate);
        if (row.motion == Motion::steer)
            kind.field("speed", &Projectile::flightSpeed).field("rotateSpeed", &Projectile::steeringRate);
        if (row.motion != Motion::launched)
            kind.field("aimHeight", &Projectile::aimHeight);
        // Each named effect becomes an optional template field, which collisionBegan() reads back
        // under the same name.
        for (const Stop& stop : row.stops)
            if (!stop.effect.empty())
                kind.optional(
                    stop.effect, [field = stop.effect](Projectile & it) -> auto& { return it.value<Template>(field); });
        kind.inherit<Scripted>(row.steps);
    }

    void frame(float dt) override {
        const bool chases = row.motion == Motion::chase || row.motion == Motion::turnAndChase;
        const Object* hero = chases ? world().findTagged(player) : nullptr;
        // Without a hero the velocity stays as it was last set.
        if (!hero)
            return;
        const Vec2 towards = normalised(hero->position3() + Vec3{0, aimHeight, 0} - object().position3());
        if (row.motion == Motion::turnAndChase) {
            // Turns by a share of the remaining angle: with dt 0.02 and turnRate 7 that is 0.14 of
            // it. The cap of 1 keeps a frame longer than 1/7 s from turning past the hero.
            const float rotation = object().rotation();
            object().setRotation(rotation + turnBetween(rotation, angleOf(towards)) * std::min(dt * turnRate, 1.0f));
        }
        // Set anew each frame from the direct line, so the path does not wait for the picture to
        // turn.
        object().get<Body>().setVelocity(towards * chaseSpeed);
    }

    void physicsStep(float) override {
        const Object* hero = row.motion == Motion::steer ? world().findTagged(player) : nullptr;
        if (hero)
            homeIn(object(), hero->position() + Vec2{0, aimHeight}, flightSpeed, steeringRate);
    }

    void collisionBegan(const Contact& contact) override {
        for (const Stop& stop : row.stops) {
            if (std::ranges::find(stop.tags, contact.tag()) == stop.tags.end())
                continue;
            // Runs before the effects are placed, so the object's position is still read after a
            // step that removes it.
            runStep(onHit);
            // The number of contact points only sets the number of copies: two points give two
            // copies, both at the projectile's own position.
            if (const Template& effect = value<Template>(stop.effect))
                for (std::size_t i = 0; i < contact.points.size(); ++i)
                    world().copyAt(effect, object().position());
        }
    }

private:
    // Refers into the table, which has to outlive each projectile made from it.
    const ProjectileRow& row;
    float chaseSpeed = 7, turnRate = 7;
    float flightSpeed = 5, steeringRate = 200;
    float aimHeight = 0; ///< Above the hero's position, which is at its feet.
};

/// Bursts on a hit. `whole` is the field of the object that goes then, or when its time is up.
StepTable bursting(std::optional<float> lifetime, const char* whole, bool withSound) {
    // The hit entry comes first, and front() below adds the sound to it. A projectile whose time
    // runs out therefore goes without that sound.
    StepTable table{{onHit, {removeNow(whole)}}};
    if (withSound)
        table.front().actions.push_back(spawn("Sound"));
    // With no lifetime, nothing in this table but a hit removes it.
    if (lifetime)
        table.push_back({onStart, {removeAfter(*lifetime, whole)}});
    return table;
}

StepTable silent(std::optional<float> lifetime) {
    return bursting(lifetime, own, false);
}
StepTable loud(std::optional<float> lifetime, const char* whole = own) {
    return bursting(lifetime, whole, true);
}

// Takes away the picture and the collider but keeps the object, so that delayed steps can still
// follow.
Action vanish(std::string_view collider) {
    return all({switchOff("Sprite"), switchOff(collider)});
}

// The tags decide what ends a projectile: orb does not list ground, so touching it runs no hit
// step, while missile also stops at bullets and rockets. BULLETGRAN2 has no stops and goes by time
// alone: at 2.4 s it vanishes and its box collider comes on, and 0.1 s later, at 2.5 s, it is
// removed. HomingMissile is written out because its timeout and its hit remove different objects,
// and bursting() takes one name for both.
std::vector<ProjectileRow> projectiles() {
    const std::vector<Stop> shell{{{player, car, obstacle}, "Sparks"}, {{ground}, "Sands"}};
    const std::vector<Stop> orb{{{player, obstacle}, "Sparks"}};
    const std::vector<Stop> bomb{{{player, car, ground, obstacle}, "Sparks"}};
    const std::vector<Stop> missile{
        {{bullet, bullet2, player, car, ground, obstacle, carNapalm, carRocket, heroRocket, heroMissile}, "Sparks"}};
    const auto forEver = std::nullopt;
    // clang-format off
    return {
        {.name = "AIBULLETS",   .stops = shell, .steps = silent(2)},
        {.name = "BulletCargo", .stops = shell, .steps = loud(4)},
        {.name = "Bulletarta",  .stops = shell, .steps = loud(4)},
        {.name = "BULLETGRAN",  .stops = shell, .steps = loud(4)},
        {.name = "Rocketboom",  .stops = {{{player}, "Sparks"}}, .steps = silent(2)},
        {.name = "AIBULLETS3",
         .stops = {{{bullet, bullet2, player, car, obstacle}, "Sparks"},
                   {{ground, carRocket, carNapalm, heroRocket, heroMissile}, "Sands"}},
         .steps = loud(2, "Obj")},
        {.name = "BOMBBOOM",    .stops = bomb, .steps = loud(forEver, "Obj")},
        {.name = "BOMBBOOM0",   .stops = bomb, .steps = loud(forEver, "Obj")},
        {.name = "BOMBBOOM2",   .stops = bomb, .steps = loud(forEver, "Obj")},

        {"Bullet2",       Motion::chase,        orb, silent(3)},
        {"Bullet3",       Motion::turnAndChase, orb, silent(forEver)},
        {"AIBULLETS0",    Motion::chase,
         {{{heroMissile, heroRocket, bullet, bullet2, player, obstacle, ground}, "Sparks"}}, loud(30)},
        {"AIBULLETS2",    Motion::steer, missile, loud(10, "Obj")},
        {"HomingMissile", Motion::steer, missile, {
            {onStart,   {removeAfter(8, own)}},
            {onHit,     {removeNow("Obj"), spawn("Sound")}},
        }},

        {.name = "BOMBBOOM3", .stops = {{{ground}, "Sparks"}}, .steps = {
            {onHit,     {switchOff("SoundSource", "Flysound"), vanish("PolygonCollider"), playOnce("SHOOTBTR2"),
                         after(8, "Create")}},
            {"Create",  {hide(own)}},
        }},
        {.name = "BOMBBOOM4", .stops = {{{ground}}}, .steps = {
            {onHit,     {freeze(), switchOff("SoundSource", "Flysound"), vanish("CircleCollider"), playOnce("SHOOTBTR2"),
                         removeAfter(15, "Obj"), show("smol")}},
        }},
        {.name = "Boomelect", .stops = {{{ground}}}, .steps = {
            {onHit,     {show("Partickle", "Sound"), freeze(), switchOn("BoxCollider", "Bullet"),
                         vanish("PolygonCollider"), switchOff("Animator"), after(5, "Create"), after(0.1, "Create2")}},
            {"Create2", {switchOff("BoxCollider", "Bullet")}},
            {"Create",  {removeNow("OBJ")}},
        }},
        {.name = "BULLETGRAN2", .steps = {
            {onStart,   {after(2.4, "Create1")}},
            {"Create1", {vanish("CircleCollider"), spawn("Sound"), switchOn("BoxCollider", "bullet"),
                         after(0.1, "Create2"), spawn("Sands")}},
            {"Create2", {removeNow(own)}},
        }},
    };
    // clang-format on
}

} // namespace

void addProjectiles(Kinds& kinds) {
    kinds.addFamily<Projectile>(projectiles());
}

} // namespace cinder::enemies
