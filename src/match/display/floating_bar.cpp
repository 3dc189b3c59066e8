/*
 * Keeps a fighter's name and gauges over its head, in canvas coordinates. `follow` binds the bar
 * to its fighter, and `late` then places it afresh each frame and corrects that place in three
 * steps: up past earlier bars, sideways into the view, and down from under the clock and boards.
 * All three measure the bar with `footprint`, and each starts from where the step before left it.
 * Once the fighter is dead or gone, the bar removes itself.
 */
#include "match/display/floating_bar.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/rect.hpp"

namespace cinder::match {
namespace {

// Converted before dividing, as whole numbers would give 0 for anything short of full: 30 of 120
// is 0.25. A maximum of 0 gives an empty gauge.
float shareOf(int value, int most) {
    return most > 0 ? static_cast<float>(value) / static_cast<float>(most) : 0;
}

/// Between the names of bars that stack up.
constexpr float spacing = 4;

} // namespace

void FloatingBar::describe(Kind<FloatingBar>& kind) {
    kind.field("yOffset", &FloatingBar::yOffset)
        .field("nameTextColorOwner", &FloatingBar::nameTextColorOwner)
        .field("playerNameText", &FloatingBar::playerNameText)
        .field("hpFill", &FloatingBar::hpFill)
        .field("shieldFill", &FloatingBar::shieldFill)
        .field("rateOfFireIndicator", &FloatingBar::rateOfFireIndicator)
        .field("hpBarObj", &FloatingBar::hpBarObj)
        .field("shieldBarObj", &FloatingBar::shieldBarObj);
}

void FloatingBar::follow(PlayerController& fighter, bool showEnemyHealth, std::vector<Ref<Object>> keepClear) {
    owner = fighter;
    keepClearOf = std::move(keepClear);
    playerNameText->setText(escapeMarkup(fighter.playerInstance->playerName));
    // Measured from the plain name, since the escapes in the text above are not part of what is
    // seen.
    nameWidth = playerNameText->widthOf(fromUtf8(fighter.playerInstance->playerName));
    playerNameText->colour = fighter.isPlayerOurs() ? nameTextColorOwner : Colour{};
    hpBarObj->setActive(fighter.isPlayerOurs() || showEnemyHealth);
}

void FloatingBar::late(float) {
    if (!live())
        return object().remove();
    showState();
    const Camera* camera = Camera::main(world());
    const Canvas* canvas = object().findAbove<Canvas>();
    // From the world to the screen by the camera, then back through the canvas's own transform,
    // because the bar is placed in canvas units.
    if (camera && canvas)
        object().setPosition(canvas->toScreen().inverse()(camera->toScreen(owner->seenPosition() + Vec2{0, yOffset})));
    rise();
    keepOnScreen();
    keepClear();
}

/// A fighter high in the view would have its name over the clock or a board, which must be read whole too.
void FloatingBar::keepClear() {
    for (const Ref<Object>& each : keepClearOf) {
        if (!each || !each->shown())
            continue;
        const Box theirs = Rect::of(*each);
        const Vec2 at = each->position();
        // Measured again for each obstacle, as the one before may have moved the bar.
        const Box covered = footprint();
        // With their lower edge at 500 and the bar's top at 520, the bar moves by -24 and its top
        // ends at 496, one `spacing` below.
        if (covered.min.x < at.x + theirs.max.x && at.x + theirs.min.x < covered.max.x &&
            covered.min.y < at.y + theirs.max.y && at.y + theirs.min.y < covered.max.y)
            object().move({0, at.y + theirs.min.y - covered.max.y - spacing});
    }
}

/// Its fighter may stand at the edge of the view, but its name is read whole.
void FloatingBar::keepOnScreen() {
    const Object& panel = *object().parent();
    const Box screen = Rect::of(panel);
    const Box covered = footprint();
    // `left` and `right` are the shifts that would bring the bar flush with either edge. In a view
    // from 0 to 1000, a bar from -30 to 70 gives 30 and 930, so the shift nearest to 0 is 30.
    const float left = panel.position().x + screen.min.x - covered.min.x;
    const float right = panel.position().x + screen.max.x - covered.max.x;
    // A bar wider than the view has `right` below `left`. The maximum keeps the bounds of the
    // clamp in order, and the bar then lines up with the left edge.
    object().move({std::clamp(0.0f, left, std::max(left, right)), 0});
}

/// Above the bars that came before it and would be in its way. They have found their places in this frame already.
void FloatingBar::rise() {
    const auto& bars = object().parent()->children();
    // Rising past one bar can bring this one into another that was already checked, hence the
    // repeated passes. It moves upwards only, so a bar once passed stays passed and one pass per
    // child is enough.
    for (std::size_t pass = 0; pass < bars.size(); ++pass) {
        bool clear = true;
        for (const auto& each : bars) {
            // Stopping at itself means that later bars make way for earlier ones, and two bars do
            // not push each other up in turn.
            if (each.get() == &object())
                break;
            const FloatingBar* other = each->find<FloatingBar>();
            const Box theirs = other && other->live() ? other->footprint() : Box{};
            const Box mine = footprint();
            const bool inTheWay = mine.min.x < theirs.max.x && theirs.min.x < mine.max.x && mine.min.y < theirs.max.y &&
                                  theirs.min.y < mine.max.y;
            if (inTheWay) {
                // If their top is at 120 and this bottom at 110, it rises by 14 to 124.
                object().move({0, theirs.max.y - mine.min.y + spacing});
                clear = false;
            }
        }
        if (clear)
            return;
    }
}

Box FloatingBar::footprint() const {
    const Object& name = playerNameText->object();
    const Box label = Rect::of(name);
    // As wide as the written name rather than its label, so that short names do not push each
    // other away over empty space.
    Box covered = Box::around(name.position() + Vec2{0, label.centre().y}, {nameWidth + 2 * spacing, label.size().y});
    if (hpBarObj && hpBarObj->active()) {
        const Box gauge = Rect::of(*hpBarObj);
        covered = covered.including(hpBarObj->position() + gauge.min).including(hpBarObj->position() + gauge.max);
    }
    return covered;
}

void FloatingBar::showState() {
    hpFill->setFill(shareOf(owner->health, owner->character().data->maxHealth));
    shieldBarObj->setActive(owner->shield > 0);
    shieldFill->setFill(shareOf(owner->shield, owner->maxShield));

    // Shown for the local player's own weapon while `curFR` is below 1, and hidden once it is
    // full.
    const bool recharging = owner->isPlayerOurs() && owner->hasAmmo() && owner->curWeapon->curFR < 1;
    rateOfFireIndicator->object().setActive(recharging);
    if (recharging)
        rateOfFireIndicator->setValue(owner->curWeapon->curFR);
}

} // namespace cinder::match
