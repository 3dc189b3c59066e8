#include "match/display/floating_bar.hpp"

#include "engine/render/camera.hpp"

namespace cinder::match {
namespace {

float shareOf(int value, int most) {
    return most > 0 ? static_cast<float>(value) / static_cast<float>(most) : 0;
}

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

void FloatingBar::follow(PlayerController& fighter, bool showEnemyHealth) {
    owner = fighter;
    playerNameText->setText(escapeMarkup(fighter.playerInstance->playerName));
    playerNameText->colour = fighter.isPlayerOurs() ? nameTextColorOwner : Colour{};
    hpBarObj->setActive(fighter.isPlayerOurs() || showEnemyHealth);
}

void FloatingBar::late(float) {
    if (!owner || owner->isDead)
        return object().remove();
    showState();
    const Camera* camera = Camera::main(world());
    const Canvas* canvas = object().findAbove<Canvas>();
    if (camera && canvas)
        object().setPosition(canvas->toScreen().inverse()(camera->toScreen(owner->seenPosition() + Vec2{0, yOffset})));
}

void FloatingBar::showState() {
    hpFill->setFill(shareOf(owner->health, owner->character().data->maxHealth));
    shieldBarObj->setActive(owner->shield > 0);
    shieldFill->setFill(shareOf(owner->shield, owner->maxShield));

    const bool recharging = owner->isPlayerOurs() && owner->hasAmmo() && owner->curWeapon->curFR < 1;
    rateOfFireIndicator->object().setActive(recharging);
    if (recharging)
        rateOfFireIndicator->setValue(owner->curWeapon->curFR);
}

} // namespace cinder::match
