#pragma once

#include "common/translated.hpp"
#include "engine/scene/kind.hpp"
#include "match/rules/match_display.hpp"
#include "match/rules/participants.hpp"
#include "match/rules/witness.hpp"
#include "net/scene/network_component.hpp"

namespace cinder::match {

class CameraController;
class ControlsManager;
class GameMap;
class ItemSpawner;
class ObjectPooler;
class PlayerController;

/// One row of the multikill table: the first is for a single kill, the second for a double, and so on.
struct KillData {
    static void describe(Record<KillData>& record);

    bool notify = true;
    Translated message;
    int bonusScore = 0;
};

/// Runs the match on every client: the roster, the ready check, the countdown, the clock, respawns and the end. The
/// master decides, and everyone acts on what comes back from the room. Its kind is `Tamrel.GameManager`.
class GameManager : public net::NetworkComponent {
public:
    static void describe(Kind<GameManager>& kind);
    /// Of the scene that the component is in. Throws `MissingReference` outside a match.
    static GameManager& of(const Component& component) { return *component.world().single<GameManager>(); }

    /// Null if there is none.
    Participant getPlayerInstance(int playerID) const { return participants.find(playerID); }
    /// The first of that name. Names are not unique, so nothing that scores may go by them.
    Participant getPlayerInstance(std::string_view playerName) const { return participants.find(playerName); }
    /// Humans, then bots.
    const std::vector<Participant>& getPlayerList() const { return participants.all(); }
    std::vector<Participant> sortPlayersByScore() const { return participants.ranked(); }
    /// The participant's fighter, alive or just fallen, or null.
    PlayerController* getPlayerControllerOfPlayer(const Participant& participant) const;
    /// The arena, which is shown from the manager's start on.
    GameMap& map() const { return *maps.at(static_cast<std::size_t>(chosenMap)); }
    /// For so many kills in a row; the last row for any more.
    KillData multikillRow(int kills) const;

    /// Logs that something a peer sent was dropped, once in a while for each kind of thing and sender, so that a flood
    /// of it makes one line. The value is taken for the sender unless one is given.
    void dropped(const Component& by, std::string_view what, int value, std::optional<int> sender = {});

    bool playing() const { return gameStarted && !isGameOver; }
    /// Seconds until the countdown ends.
    float countdown() const { return static_cast<float>(gameStartsIn - network().time()); }
    /// In whole seconds.
    int remainingGameTime() const { return static_cast<int>(remainingTime); }
    bool isMenuShown() const { return ui && ui->isMenuShown(); }

    /// Called on every client. Without a killer, the death is the fighter's own doing.
    void someoneDied(const Participant& dying, Participant killer);
    /// As master.
    void spawnBot(int botID);
    void doEmote(int emote);
    void quitMatch() { network().leaveRoom(); }

    // Settings.
    bool useMobileControls = false; ///< Also set, on waking, if the device has a touch screen.
    int respawnTime = 5, preparationTime = 3, gameLength = 120;
    float invulnerabilityDuration = 3;
    bool showEnemyHealth = false, damagePopups = true, allowHurtingSelf = false;
    std::vector<KillData> multiKillMessages;
    float multikillDuration = 3;
    bool deadZone = false;
    float deadZoneOffset = 0; ///< The height below which a fighter dies.
    bool doCamShakesOnDamage = false;
    float camShakeAmount = 0.3f, camShakeDuration = 0.1f;
    int hardestBlow = 0; ///< Of a blade, a grenade or a blast: a hit that is not a gun's and claims more is false.
    /// How long past `preparationTime` the match waits for those who are not ready, before it starts without them.
    float readyWait = 3;
    Ref<ItemSpawner> itemSpawner;
    Ref<ControlsManager> controlsManager;
    Ref<CameraController> gameCam;
    Ref<ObjectPooler> pooler;
    Ref<MatchDisplay> ui; ///< A match runs without one too.

    // How the match stands.
    int chosenMap = 0;
    Ref<PlayerController> ourPlayer;
    std::vector<PlayerController*> playerControllers; ///< Each is in it while it is live.
    bool dead = false;                                ///< The local human is waiting to respawn,
    float curRespawnTime = 0;                         ///< for so many more seconds.
    bool countdownStarted = false, gameStarted = false, isGameOver = false;
    double startTime = 0;
    double elapsedTime = 0, remainingTime = 0; ///< They stand at 0 and `gameLength` until the start.
    std::vector<std::string> playerRankings;   ///< Names, best first; empty until the end.
    bool isDraw = false;
    Witness witness; ///< What this client has seen each participant do.

    void loaded() override;
    void wake() override;
    void start() override;
    void frame(float dt) override;
    void drawMarks(Marks& marks) const override;

    void onRoomProperties(const net::Properties& changes) override;
    void onPlayerProperties(const net::Player&, const net::Properties&) override { refreshRoster(); }
    void onPlayerEntered(const net::Player&) override { refreshRoster(); }
    void onPlayerLeft(const net::Player& player) override;
    void onMasterSwitched() override;
    void onLeftRoom() override { returnToMenu(""); }
    void onDisconnected(net::Cause) override { returnToMenu("You've been disconnected from the game!"); }

private:
    void spawn();
    void spawnMissingBots();
    Vec2 anySpawnPoint() const;
    void checkIfAllPlayersReady();
    void respawnWhenDue();
    void runClock();
    void announceRankings();
    bool lastOneLeft() const;
    void refreshRoster();
    void returnToMenu(std::string message);

    std::string fighterName = "Fighter"; ///< Of the network template.
    std::vector<Ref<GameMap>> maps;

    Participants participants;
    std::map<std::string, double, std::less<>> quietUntil; ///< By the world's clock, for each thing dropped.
    std::optional<double> waitingSince; ///< The network time at which this client, as master, began the ready check.
    std::optional<double> respawnAt;
    double gameStartsIn = 0;
    bool announcedStart = false, announcedEnd = false; ///< By this client, as master.
};

} // namespace cinder::match
