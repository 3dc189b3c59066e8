/*
 * Defines what the player's weapons send out and the fires they leave. Bullets, rockets and napalm
 * are one class driven by table rows: a row gives the lifetime, the tags that stop the projectile
 * and the effects shown then. The homing missile adds steering to that class, while the grenade
 * works by a timer instead of by contact. The fires are plain scripts of timed steps.
 */
#include "common/homing.hpp"
#include "common/steps.hpp"
#include "common/tags.hpp"
#include "engine/physics/contact.hpp"
#include "engine/render/sprite.hpp"
#include "hero/hero_kinds.hpp"
#include "hero/weapons/launch.hpp"

#include <algorithm>

namespace cinder::hero {
namespace {

/// What stops a projectile, and the fields of the effects that it then shows.
struct Stop {
    // A tag belongs in one stop of a row at most, since a contact is checked against every stop
    // and each match shows its effects.
    std::vector<tags::Tag> against;
    // May be empty: the projectile then vanishes without a trace.
    std::vector<std::string_view> effects;
};

struct ProjectileRow {
    std::string_view name;
    // Seconds until the projectile removes itself if nothing stops it. This also sets its range:
    // at a steady speed of 90, 0.41 seconds carry it about 37 units.
    float lifetime;
    std::vector<Stop> stops;
};

/// Something that the player has fired. It does no damage itself: each target reads its tag.
class Projectile : public Component {
public:
    explicit Projectile(const ProjectileRow& projectile) : row(projectile) {}

    // Gives the kind one optional template for each distinct effect name in the row. The napalm
    // row names "Sparks" in both of its stops, so without the `hasField` check that field would be
    // added twice.
    static void describe(Kind<Projectile>& kind, const ProjectileRow& row) {
        for (const Stop& stop : row.stops)
            for (const std::string_view field : stop.effects)
                if (!kind.hasField(field))
                    kind.optional(
                        field, [field](Projectile & self) -> auto& { return self.effects[field]; });
    }

    void start() override { object().removeAfter(row.lifetime); }

    // A tag that no stop lists leaves the projectile flying.
    void collisionBegan(const Contact& contact) override {
        for (const Stop& stop : row.stops) {
            if (std::ranges::find(stop.against, contact.tag()) == stop.against.end())
                continue;
            object().remove();
            // Effects are copied once per contact point, but all at the projectile's own position.
            // Two contact points and the effects "Sparks" and "Sparks2" make four copies. A field
            // left unset in the scene yields an empty template, which `showEffect` skips.
            for (std::size_t point = 0; point < contact.points.size(); ++point)
                for (const std::string_view field : stop.effects)
                    showEffect(effects[field], object());
        }
    }

private:
    // Held by reference, so the row has to outlive the projectile.
    const ProjectileRow& row;
    std::map<std::string_view, Template> effects;
};

/// Flies nose first, which is its up, and turns towards an enemy.
class HomingMissile : public Projectile {
public:
    using Projectile::Projectile;

    static void describe(Kind<HomingMissile>& kind, const ProjectileRow& row) {
        kind.inherit<Projectile>(row)
            .field("speed", &HomingMissile::speed)
            .field("rotateSpeed", &HomingMissile::rotateSpeed);
    }

    void physicsStep(float) override {
        // The target is looked up anew in every step, so the missile can change over when an enemy
        // is gone. With none left, nothing steers it in that step.
        if (const Object* target = world().findTagged(tags::enemy))
            homeIn(object(), target->position(), speed, rotateSpeed);
    }

private:
    float speed = 5;
    float rotateSpeed = 200;
};

/// The hero's thrown grenade.
class PlayerGran : public Component {
public:
    static void describe(Kind<PlayerGran>& kind) {
        kind.field("bullet", &PlayerGran::blast)
            .optional("Sparks", &PlayerGran::explosion)
            .optional("Sound", &PlayerGran::bang);
    }

    void start() override { schedule(2.4f, "Explode", &PlayerGran::explode); }

private:
    void explode() {
        // The grenade stays for another 0.1 seconds so that the blast collider has time to touch
        // its targets. Its picture and its round collider go at once, so it already looks gone.
        object().removeAfter(0.1f);
        object().get<Sprite>().switchOff();
        object().get<CircleCollider>().switchOff();
        showEffect(bang, object());
        blast->switchOn();
        showEffect(explosion, object());
    }

    Ref<BoxCollider> blast;
    Template explosion, bang;
};

// The caller chooses which bodies bleed. `BulletJEEP` leaves out `enemy2`, so contact with one
// does not stop that bullet.
std::vector<Stop> bulletStops(std::vector<tags::Tag> bodies) {
    return {{{tags::obstacle}, {"Sparks"}},
            {{tags::ground}, {"Sands"}},
            {std::move(bodies), {"Bloods"}},
            {{tags::zombie}, {"BloodsZOMBI"}},
            {{tags::damage9, tags::damager}, {}}};
}

std::vector<Stop> salvoStops(std::vector<std::string_view> onGround, std::string_view onAnythingElse) {
    return {{{tags::ground}, std::move(onGround)},
            {{tags::obstacle, tags::enemy, tags::enemy2, tags::paratrooper, tags::zombie, tags::damage9, tags::damager},
             {onAnythingElse}}};
}

/// What a rocket and a napalm bomb leave behind. The napalm burns in three pulses.
std::vector<Script> fires() {
    using namespace steps;
    // Counted from the start, the napalm's collider is on from 1.1 to 1.3 seconds, from 2.0 to 2.3
    // and from 3.0 to 3.3. Each step books the next, so changing one delay shifts all the later
    // pulses.
    const Action burn = switchOn("BoxCollider"), rest = switchOff("BoxCollider");
    // clang-format off
    return {
        {"StartFireRocket", {{onStart, {removeAfter(2, own)}}}},
        {"StartFirenapalm", {
            {onStart,   {after(1.1f, "Create")}},
            {"Create",  {burn, after(0.2f, "Create3")}},
            {"Create3", {rest, after(0.7f, "Create4")}},
            {"Create4", {burn, after(0.3f, "Create5")}},
            {"Create5", {rest, after(0.7f, "Create6")}},
            {"Create6", {burn, after(0.3f, "Create7")}},
            {"Create7", {rest}},
        }},
    };
    // clang-format on
}

} // namespace

void addProjectileKinds(Kinds& kinds) {
    kinds.addFamily<Projectile>(std::vector<ProjectileRow>{
        {"Bullet", 0.41f, bulletStops({tags::enemy, tags::enemy2, tags::paratrooper})},
        {"BulletJEEP", 0.38f, bulletStops({tags::enemy, tags::paratrooper})},
        {"BulletRocket", 6, salvoStops({"Sparks"}, "Sparks2")},
        {"BulletNapalm", 6, salvoStops({"Sparks", "Sparks2"}, "Sparks")},
    });
    // Registered apart from the family because it needs the steering class, though its row has the
    // same form.
    const ProjectileRow missile{"BulletMissleRocket", 10, salvoStops({"Sparks"}, "Sparks2")};
    kinds.add<HomingMissile>(missile.name, missile);
    kinds.add<PlayerGran>("PlayerGran");
    kinds.addFamily<Scripted>(fires());
}

} // namespace cinder::hero
