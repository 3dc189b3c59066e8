/*
 * Runs the match's interface by reading the game manager each frame and copying its state into
 * panels, texts and sounds. `frame` drives the clock, countdown, multikill popup and weapon
 * display until the game is over, and from then on `showResult` alone after the menu key. Kills,
 * damage and new fighters arrive as separate calls, which add messages, flash the overlay or
 * create floating bars. Several members remember the last step announced, so that a per-frame
 * check acts once per step.
 */
#include "match/display/ui_manager.hpp"

#include "engine/input/input.hpp"
#include "match/display/floating_bar.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/helper.hpp"
#include "match/view/camera_controller.hpp"
#include "match/view/controls_manager.hpp"

namespace cinder::match {
namespace {

constexpr Colour white{1, 1, 1}, red{1, 0, 0}, clear{1, 1, 1, 0};
constexpr float tickScale = 2, tickShrinking = 5;

} // namespace

void UIManager::describe(Kind<UIManager>& kind) {
    using Self = UIManager;
    kind.field("gm", &Self::gm).field("mainAus", &Self::mainAus).field("killAus", &Self::killAus);
    kind.field("rootPanel", &Self::rootPanel).field("mainPanel", &Self::mainPanel).field("menuPanel", &Self::menuPanel);
    kind.field("mobileControlsPanel", &Self::mobileControlsPanel);
    kind.field("waitingForPlayersPanel", &Self::waitingForPlayersPanel);

    kind.field("gameStartMessage", &Self::gameStartMessage).field("countdownLabel", &Self::countdownLabel);
    kind.field("countDownSFX", &Self::countDownSFX).field("gameTimerText", &Self::gameTimerText);
    kind.field("timeTickSFX", &Self::timeTickSFX).field("tickWhenRemainingTimeIs", &Self::tickWhenRemainingTimeIs);

    List::describe(kind, &Self::killFeed, "messagePanel", "messageLine");
    kind.field("deathColor", &Self::deathColor).field("killColor", &Self::killColor);
    kind.field("playerLeftTheGameColor", &Self::playerLeftTheGameColor).field("normalColor", &Self::normalColor);
    kind.field("killSFX", &Self::killSFX).field("dieSFX", &Self::dieSFX);
    kind.field("multikillPopup", &Self::multikillPopup).field("multikillText", &Self::multikillText);
    kind.field("multikillSfxPitchFactor", &Self::multikillSfxPitchFactor);

    kind.field("leaderboardItems", &Self::leaderboardItems).field("scoreboardObj", &Self::scoreboardObj);
    List::describe(kind, &Self::scoreboard, "scoreboardContent", "scoreboardItem");

    List::describe(kind, &Self::floatingBars, "floatingUIPanel", "floatingBar");
    kind.optional("floatingBarsKeepClearOf", &Self::floatingBarsKeepClearOf);
    kind.field("hurtOverlay", &Self::hurtOverlay).field("grenadeCountText", &Self::grenadeCountText);
    kind.field("weaponHudPanel", &Self::weaponHudPanel).field("weaponIconImage", &Self::weaponIconImage);
    kind.field("weaponAmmoText", &Self::weaponAmmoText);
    kind.field("deadPanel", &Self::deadPanel).field("respawnTimeText", &Self::respawnTimeText);

    kind.field("gameOverPanel", &Self::gameOverPanel).field("winningPlayerText", &Self::winningPlayerText);
    kind.field("subTextObject", &Self::subTextObject).field("returnToMenuButton", &Self::returnToMenuButton);

    kind.handler("ShowMenu", &Self::showMenu);
    kind.handler("MeleeAttack", &Self::meleeAttack).handler("ThrowGrenade", &Self::throwGrenade);
}

void UIManager::start() {
    // Both counters hold the next step to announce, and are lowered as the steps go by.
    curCountdown = gm->preparationTime;
    curRemainingTimeTick = tickWhenRemainingTimeIs;
    updateBoards();
    gameOverPanel->hide();
    hurtOverlay->colour = clear;
    mobileControlsPanel->setActive(gm->useMobileControls);
}

void UIManager::frame(float dt) {
    rootPanel->setActive(!gm->isGameOver);
    // Handled before the return below, so the menu key still works after the game is over.
    if (!gm->useMobileControls && world().get<Input>().pressed(Key::escape))
        showMenu(!isMenuShown());
    if (gm->isGameOver)
        return showResult();

    waitingForPlayersPanel->setActive(!gm->countdownStarted);
    showClock(dt);
    countDown();
    // Each frame takes a share `dt` of what is left of the flash, so it fades quickly at first and
    // then more slowly. The cap stops a frame longer than a second from overshooting.
    hurtOverlay->colour = mix(hurtOverlay->colour, clear, std::min(dt, 1.0f));
    deadPanel->setActive(gm->dead);
    // Rounded so that the number does not reach 0 while time is left: 2.4 seconds show as 3, and
    // 0.5 as 1.
    if (gm->dead)
        respawnTimeText->setNumber(static_cast<int>(std::floor(gm->curRespawnTime + 1)));
    scoreboardObj->setActive(gm->controlsManager->showScoreboard);
    if (gm->ourPlayer) {
        showMultikill(*gm->ourPlayer);
        showArms(*gm->ourPlayer);
    }
}

void UIManager::showClock(float dt) {
    const int seconds = gm->remainingGameTime();
    // The seconds are padded to two digits: 125 becomes 2:05.
    gameTimerText->setText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    if (!gm->gameStarted)
        return;

    Object& label = gameTimerText->object();
    // Lowering the counter makes this true once per second. Starting from 10, it ticks when less
    // than 11 seconds are left, then waits for less than 10.
    if (gm->gameLength - gm->elapsedTime < curRemainingTimeTick + 1 && gm->startTime > 0) {
        gameTimerText->colour = red;
        label.setScale(Vec2{tickScale});
        mainAus->playOnce(timeTickSFX);
        --curRemainingTimeTick;
    }
    // Shrinks the label back after a tick: from 2 to 1 at 5 per second takes 0.2 seconds.
    label.setScale(Vec2{moveTowards(label.scale().x, 1.0f, tickShrinking * dt)});
}

void UIManager::countDown() {
    // Goes on once the countdown has come down to the next step. From 3, the labels are 3, 2, 1
    // and the start message, after which `curCountdown` is -1 and this returns for good. A long
    // frame that skips steps is made up for at one step per frame.
    if (!gm->countdownStarted || curCountdown < 0 || gm->countdown() > static_cast<float>(curCountdown))
        return;
    // Each step gets its own copy of the label. Its parent is the root panel, since the main panel
    // is inactive until the step for 0.
    Text& label = world().copy(countdownLabel, {.parent = &*rootPanel}).get<Text>();
    label.setText(curCountdown == 0 ? gameStartMessage.in(world()) : std::to_string(curCountdown));
    mainPanel->setActive(curCountdown == 0);
    if (const Sound* sound = entryOf(countDownSFX, curCountdown)) {
        mainAus->playOnce(*sound);
        updateBoards();
    }
    --curCountdown;
}

void UIManager::showMultikill(const PlayerController& fighter) {
    // The exchange stores the new value whether it rose or fell. After a fall from 3 to 0, the
    // next rise to 2 is therefore announced again.
    if (fighter.curMultikill <= std::exchange(lastMultikillValue, fighter.curMultikill))
        return;
    const KillData row = gm->multikillRow(fighter.curMultikill);
    if (!row.notify)
        return;
    multikillPopup->hide(); // Its animation starts afresh.
    multikillPopup->show();
    // The shown number is one more than the row's bonus: a bonus of 2 reads (+3).
    multikillText->setText(fmt::format("{} (+{})", row.message.in(world()), row.bonusScore + 1));
}

void UIManager::showArms(const PlayerController& fighter) {
    // The weapon may be null, in which case its panel is hidden and its icon and ammunition are
    // not read. The grenade count is shown either way.
    weaponHudPanel->setActive(static_cast<bool>(fighter.curWeapon));
    if (fighter.curWeapon) {
        weaponIconImage->picture = fighter.curWeapon->hudIcon;
        weaponAmmoText->setNumber(fighter.curWeapon->curAmmo);
    }
    grenadeCountText->setNumber(fighter.curGrenadeCount);
}

void UIManager::showResult() {
    // The rankings may still be empty when the game ends. Returning here tries again next frame,
    // and `front` below relies on there being an entry.
    if (gm->playerRankings.empty())
        return;
    // The panel's own state serves as the mark that the result has been filled in, so this block
    // runs once while the scoreboard line below runs every frame.
    if (!gameOverPanel->active()) {
        mainPanel->hide();
        gameOverPanel->show();
        winningPlayerText->setText(gm->isDraw ? "Draw!" : escapeMarkup(gm->playerRankings.front()));
        subTextObject->setActive(!gm->isDraw);
    }
    scoreboardObj->setActive(returnToMenuButton->shown());
}

void UIManager::someoneKilledSomeone(const PlayerInstance& dying, const PlayerInstance& killer) {
    const bool suicide = dying.playerID == killer.playerID;
    // The victim is tested first, so the local player's suicide, where both sides are the same,
    // counts as a death and not as a kill.
    if (dying.isMine) {
        displayMessage(suicide ? "You've committed suicide!" : "You've been killed by " + killer.playerName,
                       MessageType::death);
        mainAus->playOnce(dieSFX);
    } else if (killer.isMine) {
        displayMessage("You killed " + dying.playerName + "!", MessageType::kill);
        killAus->pitch = killPitch();
        killAus->playOnce(killSFX);
    } else {
        displayMessage(suicide ? dying.playerName + " committed suicide"
                               : killer.playerName + " killed " + dying.playerName,
                       MessageType::normal);
    }
    updateBoards();
}

float UIManager::killPitch() const {
    const int kills = gm->ourPlayer ? gm->ourPlayer->curMultikill : 0;
    const int row = std::min(kills, static_cast<int>(gm->multiKillMessages.size()));
    // Grows with the square of the streak: at 3 kills with a factor of 0.5, the pitch is 1 + 9 *
    // 0.5 / 10 = 1.45. The number of multikill rows caps it, and below 2 kills it stays 1.
    return kills < 2 ? 1 : 1 + static_cast<float>(row * row) * multikillSfxPitchFactor / 10;
}

void UIManager::displayMessage(const std::string& message, MessageType type) {
    // Indexed by the value of `type`, so the order must match that of `MessageType`.
    const std::array colours{deathColor, killColor, playerLeftTheGameColor, normalColor};
    Text& line = killFeed.add<Text>();
    line.colour = colours.at(static_cast<std::size_t>(type));
    line.setText(escapeMarkup(message));
}

void UIManager::updateBoards() {
    // Leaves the boards as they stood when the game ended.
    if (gm->isGameOver)
        return;
    const std::vector<Participant> ranked = gm->sortPlayersByScore();
    // The rows are rebuilt from nothing, in ranking order, so a participant who has left needs no
    // removal of its own.
    scoreboard.clear();
    for (const Participant& participant : ranked)
        scoreboard.add<ScoreboardItem>().represent(*participant);
    for (std::size_t place = 0; place < leaderboardItems.size(); ++place)
        leaderboardItems[place].show(place < ranked.size() ? ranked[place].get() : nullptr, gm->network().nickname());
}

void UIManager::spawnFloatingBar(PlayerController& fighter) {
    // The bar joins after those already there, which is the order that its stacking goes by.
    floatingBars.add<FloatingBar>().follow(fighter, gm->showEnemyHealth, floatingBarsKeepClearOf);
}

void UIManager::hurt() {
    // Sets the flash to full strength, and `frame` fades it out.
    hurtOverlay->colour = white;
    if (gm->doCamShakesOnDamage)
        gm->gameCam->doShake(gm->camShakeAmount, gm->camShakeDuration);
}

// Null if there is no local fighter, if it is dead or if the match is not being played. The two
// button handlers below then do nothing.
PlayerController* UIManager::ableFighter() const {
    PlayerController* fighter = gm->ourPlayer.get();
    return fighter && !fighter->isDead && gm->playing() ? fighter : nullptr;
}

void UIManager::meleeAttack() {
    if (PlayerController* fighter = ableFighter())
        fighter->ownerMeleeAttack();
}

void UIManager::throwGrenade() {
    if (PlayerController* fighter = ableFighter())
        fighter->ownerThrowGrenade();
}

} // namespace cinder::match
