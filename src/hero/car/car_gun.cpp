/*
 * Fires the car's machine gun while the fire control is held, and aims it with an on-screen stick.
 * Everything hangs on one frame step, whose order counts: it shows the rounds, clears the last
 * frame's animation flags, refills an empty magazine, hides the icons of spent rounds, and only
 * then fires and aims. A reload gives the rounds back at once, and reloadLeft is what holds the
 * fire meanwhile.
 */
#include "common/inputs.hpp"
#include "common/saved_keys.hpp"
#include "engine/animation/animator.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/text.hpp"
#include "hero/controls.hpp"
#include "hero/hero_kinds.hpp"
#include "hero/weapons/launch.hpp"

namespace cinder::hero {
namespace {

constexpr float reloadTime = 2.5f;
constexpr float longAgo = 100; ///< Seconds since the last shot: enough for the next one to come at once.

/// The car's machine gun. It reloads without end, and shows its last rounds as icons.
class FireScript2D : public Component {
public:
    static void describe(Kind<FireScript2D>& kind) {
        kind.field("speed", &FireScript2D::speed)
            .field("bullet", &FireScript2D::bullet)
            .field("Shooter", &FireScript2D::muzzle)
            .field("fireRate", &FireScript2D::interval)
            .optional("zRotate", &FireScript2D::mount)
            .field("minAngle", &FireScript2D::minAngle)
            .field("maxAngle", &FireScript2D::maxAngle)
            .field("anim", &FireScript2D::anim)
            .field("soundpulemet", &FireScript2D::firing)
            .required("joystickThumb", &FireScript2D::thumb)
            .field("shellExtractor", &FireScript2D::port)
            .field("shell", &FireScript2D::shell)
            .field("patron", &FireScript2D::label)
            .optional("Sound", &FireScript2D::reloadSound);
        for (std::size_t i = 0; i < iconCount; ++i)
            kind.field(
                fmt::format("panton{}", i + 1), [i](FireScript2D & self) -> auto& { return self.icons[i]; });
    }

    void start() override { refill(); }

    void frame(float dt) override {
        label->setNumber(rounds);
        // Both flags are cleared each frame and set again by shoot() or reload(), so each lasts
        // only from its event to the next frame.
        anim->setBool("MINIGUN", false);
        anim->setBool("reloadjeep1", false);
        if (reloadLeft > 0)
            reloadLeft -= dt;
        if (rounds == 0)
            reload();
        // The icons stand for the last 13 rounds: 20 left hide none, 5 left hide icons 6 to 13.
        for (int icon = iconCount; icon > std::max(rounds, 0); --icon)
            icons[static_cast<std::size_t>(icon - 1)]->hide();

        if (rounds >= 1 && reloadLeft <= 0 && controls(*this).held(inputs::fire)) {
            sinceShot += dt;
            // At an interval of 0.1 and a dt of 0.04, holding fire shoots every third frame, at
            // 0.12. Letting go sets longAgo, so the next press shoots at once.
            if (sinceShot > interval)
                shoot();
        } else {
            sinceShot = longAgo;
            firing->hide();
        }
        if (mount)
            aim();
    }

    void drawMarks(Marks& marks) const override { markPoint(marks, muzzle); }

private:
    static constexpr std::size_t iconCount = 13;

    void refill() { rounds = world().get<Prefs>().get(saved::carGunMagazine); }

    void reload() {
        refill();
        showEffect(reloadSound, object());
        // Added and not assigned, so the overshoot of the last countdown is taken off: from -0.01
        // it goes to 2.49.
        reloadLeft += reloadTime;
        anim->setBool("reloadjeep1", true);
        // The icons come back together after 0.3 seconds. If the magazine holds fewer than 13, the
        // next frame hides the surplus.
        schedule(0.3f, "Create", [this] {
            for (const Ref<Object>& icon : icons)
                icon->show();
        });
    }

    void shoot() {
        firing->show();
        anim->setBool("MINIGUN", true);
        Ejection::eitherWay(*port).eject(shell, *port);
        sinceShot = 0;
        launch(bullet, *muzzle, muzzle->pose().right * speed);
        --rounds;
    }

    /// It rides with the car until it is first aimed. From then on a resting thumb levels it.
    void aim() {
        const std::optional<Vec2> push = thumb.push();
        aimed = aimed || push;
        // With the default limits, a push at 60 is held at 40. A resting thumb asks for 0, which
        // is clamped too.
        if (aimed)
            mount->setRotation(glm::clamp(push ? angleOf(*push) : 0, minAngle, maxAngle));
    }

    Template bullet, shell, reloadSound;
    Ref<Object> muzzle, port, mount, firing;
    Thumb thumb;
    Ref<Animator> anim;
    Ref<Text> label;
    std::array<Ref<Object>, iconCount> icons;
    float speed = 10;
    float interval = 1;
    float minAngle = -40, maxAngle = 40;

    int rounds = 0;
    float sinceShot = longAgo;
    float reloadLeft = 0;
    bool aimed = false;
};

} // namespace

void addCarGunKinds(Kinds& kinds) {
    kinds.add<FireScript2D>("FireScript2D");
}

} // namespace cinder::hero
