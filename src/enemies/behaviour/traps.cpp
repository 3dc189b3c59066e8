/*
 * Defines enemy-side objects that act by themselves: triggers that run step tables, a gun on a
 * timer and a car that starts its motors once. Their references and the names in their steps have
 * to match the scene.
 */
#include "common/trigger.hpp"
#include "enemies/enemy_kinds.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/wheel_joint.hpp"
#include "engine/scene/world.hpp"

// What acts on the enemy's side without a brain.

namespace cinder::enemies {
namespace {

using namespace steps;

// DinamitonAi runs two timers from entry: at 1.3 s the blast is shown and "Boo" is hidden again at
// 1.4 s, while the clean-up comes at 2.5 s.
std::vector<TriggerRow> triggers() {
    // clang-format off
    return {
        {"DinamitonAi", {
            {onEntry,   {switchOff("BoxCollider"), set("shoot Bool"), playOnce("shootAi1"), after(1.3, "Create"),
                         after(2.5, "Create2")}},
            {"Create",  {hide("img"), show("Nuke", "Boo"), after(0.1, "Create3")}},
            {"Create3", {hide("Boo")}},
            {"Create2", {clear("shoot Bool"), hide("ControlDinamite")}},
        }},
        {"PARASUTEOFF",  {{onEntry, {hide("PARASHUTE")}}}, tags::landingMark},
        {"PARASUTEOFF2", {{onEntry, {switchOn("ControlPARASHUTE", "AI")}}}, tags::paratrooper},
    };
    // clang-format on
}

/// A fixed gun: lets a self-propelled projectile go every `fireDelay` seconds, for as long as the hero exists.
class EnemyShoot : public Component {
public:
    static void describe(Kind<EnemyShoot>& kind) {
        kind.field("bullet", &EnemyShoot::bullet).field("fireDelay", &EnemyShoot::fireDelay);
    }

    // Looked up once, so a hero that appears later is not found.
    void start() override { player = world().findTagged(tags::player); }

    void frame(float) override {
        if (!canShoot || !player)
            return;
        // Cleared before the pause begins, so later frames neither shoot nor start a second pause
        // until firePause() sets it again.
        canShoot = false;
        world().copyAt(bullet, object().position());
        run(firePause());
    }

private:
    Routine firePause() {
        co_await seconds(fireDelay);
        canShoot = true;
    }

    Template bullet;
    float fireDelay = 0;
    Ref<Object> player;
    bool canShoot = true;
};

/// The car of a cutscene, which drives off when it is switched on. `carControllerAIscene`.
class SceneCar : public Component {
public:
    static void describe(Kind<SceneCar>& kind) {
        kind.field("anim", &SceneCar::anim)
            .field("frontwheel", &SceneCar::frontWheel)
            .field("backwheel", &SceneCar::backWheel)
            .field("speedF", &SceneCar::speed)
            .field("torqueF", &SceneCar::torque)
            .field("TractionFront", &SceneCar::frontDriven)
            .field("TractionBack", &SceneCar::backDriven);
    }

    // The motors start at once and the animation follows after 1 s. A wheel is used only if its
    // driven flag is set, so an undriven one may stay unset, but anim is needed either way.
    void start() override {
        schedule(1, "Create", [this] { anim->setBool("ground", true); });
        if (frontDriven)
            frontWheel->runMotor(-speed, torque);
        if (backDriven)
            backWheel->runMotor(-speed, torque);
    }

private:
    Ref<Animator> anim;
    Ref<WheelJoint> frontWheel, backWheel;
    float speed = 0, torque = 0;
    bool frontDriven = true, backDriven = true;
};

} // namespace

void addTraps(Kinds& kinds) {
    kinds.addFamily<Trigger>(triggers());
    kinds.add<EnemyShoot>("EnemyShoot");
    kinds.add<SceneCar>("carControllerAIscene");
}

} // namespace cinder::enemies
