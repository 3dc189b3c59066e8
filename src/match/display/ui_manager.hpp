#pragma once

#include "common/translated.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/ui/image.hpp"
#include "match/display/boards.hpp"
#include "match/list.hpp"
#include "match/rules/game_manager.hpp"

namespace cinder::match {

/// The match's head-up display. It only reads how the match stands, and sends nothing over the network.
class UIManager : public MatchDisplay {
public:
    static void describe(Kind<UIManager>& kind);

    void someoneKilledSomeone(const PlayerInstance& dying, const PlayerInstance& killer) override;
    void displayMessage(const std::string& message, MessageType type) override;
    void updateBoards() override;
    void spawnFloatingBar(PlayerController& fighter) override;
    void hurt() override;
    bool isMenuShown() const override { return menuPanel->active(); }

    void start() override;
    void frame(float dt) override;

private:
    void showMenu(bool show) { menuPanel->setActive(show); }
    void meleeAttack();
    void throwGrenade();
    /// The local fighter, if it is alive and the match is on.
    PlayerController* ableFighter() const;

    void showClock(float dt);
    void countDown();
    void showMultikill(const PlayerController& fighter);
    void showArms(const PlayerController& fighter);
    void showResult();
    float killPitch() const;

    Ref<GameManager> gm;
    Ref<SoundSource> mainAus, killAus;
    Ref<Object> rootPanel; ///< All that goes when the match is over.
    Ref<Object> mainPanel; ///< What comes with the start.
    Ref<Object> mobileControlsPanel, waitingForPlayersPanel, menuPanel;

    Translated gameStartMessage{"Fight!"};
    Template countdownLabel;
    std::vector<Sound> countDownSFX; ///< By the number shown, from 0.
    int curCountdown = 0;

    Ref<Text> gameTimerText;
    Sound timeTickSFX;
    int tickWhenRemainingTimeIs = 10;
    int curRemainingTimeTick = 0;

    List killFeed; ///< Its lines remove themselves.
    Colour deathColor, killColor, playerLeftTheGameColor, normalColor;
    Sound killSFX, dieSFX;

    Ref<Object> multikillPopup;
    Ref<Text> multikillText;
    float multikillSfxPitchFactor = 0.15f;
    int lastMultikillValue = 0;

    std::vector<LeaderboardItem> leaderboardItems;
    Ref<Object> scoreboardObj;
    List scoreboard;

    List floatingBars;
    std::vector<Ref<Object>> floatingBarsKeepClearOf; ///< What the bars go below rather than over.
    Ref<Image> hurtOverlay, weaponIconImage;
    Ref<Object> weaponHudPanel, deadPanel;
    Ref<Text> weaponAmmoText, grenadeCountText, respawnTimeText;

    Ref<Object> gameOverPanel, subTextObject, returnToMenuButton;
    Ref<Text> winningPlayerText;
};

} // namespace cinder::match
