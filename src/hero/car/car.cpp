/*
 * Runs the player's car from the controls to its wreck. CarController turns the run and reverse
 * axes into wheel motor speeds in the physics step, while its frame moves the needle and starts
 * salvos. CARHealth takes damage from contacts, and each frame it reads the bar to decide whether
 * the controller has to limp. When a solid contact leaves the bar empty, it hides the car's parts,
 * switches the controller off and brings up the losing panel after a delay. The link goes one way:
 * the controller holds no reference to the health.
 */
#include "common/inputs.hpp"
#include "common/saved_keys.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/physics/contact.hpp"
#include "engine/physics/wheel_joint.hpp"
#include "engine/prefs/prefs.hpp"
#include "hero/cameras.hpp"
#include "hero/controls.hpp"
#include "hero/health.hpp"
#include "hero/hero_kinds.hpp"
#include "hero/weapons/launch.hpp"

namespace cinder::hero {
namespace {

constexpr SalvoShot rocketSalvo[]{{0, 1}, {0.5f, 2}, {0.5f, 3}, {0.5f, 1}};
constexpr SalvoShot napalmSalvo[]{{0, 1}, {1, 2}, {1, 3}};

/// Drives the player's car, turns its speedometer's needle and fires its salvos.
class CarController : public Component {
public:
    static void describe(Kind<CarController>& kind) {
        kind.field("frontwheel", &CarController::frontWheel)
            .field("backwheel", &CarController::backWheel)
            .field("speedB", &CarController::speedB)
            .field("torqueF", &CarController::torqueF)
            .field("torqueB", &CarController::torqueB)
            .field("TractionFront", &CarController::tractionFront)
            .field("TractionBack", &CarController::tractionBack)
            .field("anim", &CarController::anim)
            .field("target", &CarController::body)
            .optional("arrow", &CarController::needle)
            .field("Rockets", &CarController::rocket)
            .field("Napalms", &CarController::napalm)
            .field("shootVelocity", &CarController::shootVelocity)
            .field("buttonrocket", &CarController::rocketButton)
            .field("buttonnapalm", &CarController::napalmButton)
            .field("GrizeGo", &CarController::forwardSpray)
            .field("GrizeZad", &CarController::reverseSpray)
            .field("Cargo", &CarController::revving)
            .handler("Rocket", &CarController::fireRockets)
            .handler("Napalm", &CarController::fireNapalm);
        // The fields count from 1 and the array from 0: Rocket1 fills points[0] and Rocket3 fills
        // points[2].
        for (std::size_t i = 0; i < pointCount; ++i)
            kind.field(
                fmt::format("Rocket{}", i + 1), [i](CarController & self) -> auto& { return self.points[i]; });
    }

    /// A badly damaged car limps along.
    void setLimping(bool limping) { speedF = limping ? 300 : world().get<Prefs>().get(saved::carSpeed); }

    // The forward speed is no field, so it has to be loaded before the car can drive. CARHealth
    // then sets it again every frame.
    void wake() override { setLimping(false); }

    void physicsStep(float) override {
        // Forward is asked first, so it wins when both inputs are held.
        if (controls(*this).axis(inputs::run) > 0) {
            drive(Gear::forward, speedF, torqueF);
        } else if (controls(*this).axis(inputs::reverse) < 0) {
            drive(Gear::reverse, speedB, torqueB);
        } else {
            frontWheel->stopMotor();
            backWheel->stopMotor();
            showGear(Gear::neutral);
        }
    }

    void frame(float) override {
        if (needle)
            needle->setLocalRotation(needleAngle());
        if (controls(*this).pressed(inputs::rockets))
            fireRockets();
        if (controls(*this).pressed(inputs::napalm))
            fireNapalm();
    }

    void triggerEnded(const Contact& contact) override {
        if (contact.hasTag(tags::finish))
            object().hide();
    }

    void drawMarks(Marks& marks) const override {
        for (const Ref<Object>& point : points)
            markPoint(marks, point);
    }

private:
    enum class Gear { reverse, neutral, forward };
    static constexpr std::size_t pointCount = 3;

    // Both gears flip the sign, so the direction lies in the speed itself: 300 asks a motor for
    // -300, and only a negative speedB turns the wheels the other way.
    void drive(Gear gear, float speed, float torque) {
        if (tractionFront) {
            showGear(gear);
            frontWheel->runMotor(-speed, torque);
        }
        if (tractionBack)
            backWheel->runMotor(-speed, torque);
    }

    void showGear(Gear gear) {
        revving->setActive(gear != Gear::neutral);
        forwardSpray->setActive(gear == Gear::forward);
        reverseSpray->setActive(gear == Gear::reverse);
        anim->setBool("ground", gear == Gear::forward);
    }

    float needleAngle() const {
        constexpr float atRest = 125.993f, atFullScale = -117.437f, fullScale = 60, shownPerUnit = 0.7f;
        // Uses the length of the velocity, so reversing swings the needle the same way. At 30
        // units it shows 21 of 60, a share of 0.35, which gives about 40.8; from about 85.7 units
        // on, it stays at full scale.
        const float shown = glm::length(body->velocity()) * shownPerUnit;
        return std::lerp(atRest, atFullScale, std::min(1.0f, shown / fullScale));
    }

    void fireRockets() { fire(rocketSalvo, rocket, *rocketButton); }
    void fireNapalm() { fire(napalmSalvo, napalm, *napalmButton); }

    void fire(std::span<const SalvoShot> shots, const Template& shot, Object& button) {
        spend(button);
        // The muzzle velocity is worked out inside the callback, for each shot and not once for
        // the salvo. The callback keeps its own copy of the template.
        run(salvo(shots, points, [this, shot](const Object& point) {
            launch(shot, point, muzzleVelocity(point, shootVelocity, object()));
        }));
    }

    Ref<WheelJoint> frontWheel, backWheel;
    float speedF = 0, speedB = 0, torqueF = 0, torqueB = 0;
    bool tractionFront = true, tractionBack = true;
    Ref<Animator> anim;
    Ref<Body> body;
    Ref<Object> needle, forwardSpray, reverseSpray, revving;

    Template rocket, napalm;
    float shootVelocity = 0;
    std::array<Ref<Object>, pointCount> points;
    Ref<Object> rocketButton, napalmButton;
};

// Health lost by the tag of what the car runs into: damage8 costs 10 here and nothing as a
// trigger, while damage3 costs 1 either way.
constexpr Harm solidHarms[]{
    {tags::damage, 1},  {tags::damage2, 2}, {tags::damage3, 1},  {tags::damage4, 3}, {tags::damage5, 2},
    {tags::damage6, 7}, {tags::damage7, 2}, {tags::damage8, 10}, {tags::damage9, 2}, {tags::damager, 3},
};
constexpr Harm triggerHarms[]{{tags::damage3, 1}, {tags::damage5, 1}};
constexpr float lowHealth = 25;

/// The car's health. At a low one it smokes and slows down; only a solid contact can finish it.
class CARHealth : public Component, public Health {
public:
    // Component is the first base, so it is already built when Health is given a reference to it.
    CARHealth() : Health(static_cast<Component&>(*this)) {}

    static void describe(Kind<CARHealth>& kind) {
        Health::describe(kind);
        kind.field("currentHealth", &CARHealth::firstShown)
            .field("speeds", &CARHealth::controller)
            .field("target", &CARHealth::body)
            .field("Check", &CARHealth::warning)
            .field("Smoke", &CARHealth::smoke)
            .field("Nuke", &CARHealth::explosion)
            .field("DeadCAR", &CARHealth::deathSound)
            .optional("ADS", &CARHealth::advert)
            .optional("Sound", &CARHealth::medkitSound)
            .handler("Xxx", &CARHealth::useCarMedkit);
        for (std::size_t i = 0; i < partFields.size(); ++i)
            kind.field(
                partFields[i], [i](CARHealth & self) -> auto& { return self.parts[i]; });
    }

    void start() override {
        fill();
        // Has to follow fill(), which puts the maximum on the bar. A solid hit before the first
        // frame is judged by this value too.
        bar().setValue(firstShown);
    }

    void frame(float) override {
        showHealth();
        // Read after showHealth() has put the current health on the bar. The limp, the warning and
        // the smoke are set either way, so a car healed from 25 to 26 loses all three.
        const bool low = bar().value() <= lowHealth;
        controller->setLimping(low);
        warning->setActive(low);
        smoke->setActive(low);
        if (controls(*this).pressed(inputs::carMedkit))
            useCarMedkit();
    }

    void collisionBegan(const Contact& contact) override {
        // The bar is lowered within this call, so a deadly hit counts at once. The test below runs
        // for every tag: a car that triggers have drained to 0 blows up at its next solid contact,
        // even a harmless one.
        suffer(solidHarms, contact.tag());
        if (bar().value() <= 0)
            explode();
    }

    void triggerBegan(const Contact& contact) override { suffer(triggerHarms, contact.tag()); }

private:
    // One list gives both the field names and the size of parts: a name added here is also an
    // object that the explosion hides.
    static constexpr std::array<std::string_view, 6> partFields{"Vehic", "wheel1", "wheel2",
                                                                "Car",   "root",   "anim_collarbone"};

    void useCarMedkit() {
        useMedkit(saved::carMedkitHealing);
        showEffect(medkitSound, object());
    }

    void explode() {
        hideControls();
        holdView(world());
        explosion->show();
        for (const Ref<Object>& part : parts)
            part->hide();
        deathSound->switchOn();
        controller->switchOff();
        // This component stays on to run the ending: the panel comes 2 seconds after the
        // explosion, and its buttons 4.8 seconds after that.
        schedule(2, "Create", &CARHealth::lose);
        body->setType(BodyType::kinematic);
    }

    void lose() {
        showLosePanel();
        schedule(5, "Create999", [this] {
            if (advert)
                advert->show();
        });
    }

    float firstShown = 100; ///< On the bar, until the first frame.
    Ref<CarController> controller;
    Ref<Body> body;
    Ref<Object> warning, smoke, explosion, advert;
    std::array<Ref<Object>, partFields.size()> parts; ///< Gone with the explosion.
    Ref<SoundSource> deathSound;
    Template medkitSound;
};

/// Marks a model that shares the first car's upgrades.
class CarWithoutUpgrades : public Component {};

} // namespace

void addCarKinds(Kinds& kinds) {
    kinds.add<CarController>("CarController");
    kinds.add<CARHealth>("CARHealth");
    // Four names for one class, which adds no behaviour of its own.
    for (const char* name : {"UpdateCar2", "UpdateCar3", "UpdateCar4", "UpdateCar5"})
        kinds.add<CarWithoutUpgrades>(name);
}

} // namespace cinder::hero
