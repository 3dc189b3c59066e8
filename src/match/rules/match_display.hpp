#pragma once

#include "engine/scene/component.hpp"
#include "match/rules/player_instance.hpp"

namespace cinder::match {

class PlayerController;

/// The colour of a line in the kill feed.
enum class MessageType { death, kill, leftTheGame, normal };

/// What the match tells its display, and the one thing that it asks.
class MatchDisplay : public Component {
public:
    /// The same participant twice for a death by one's own hand.
    virtual void someoneKilledSomeone(const PlayerInstance& dying, const PlayerInstance& killer) = 0;
    /// Plain text, which may hold a player's name.
    virtual void displayMessage(const std::string& message, MessageType type) = 0;
    /// A score or the roster has changed.
    virtual void updateBoards() = 0;
    virtual void spawnFloatingBar(PlayerController& fighter) = 0;
    /// The local human's fighter took damage.
    virtual void hurt() = 0;
    virtual bool isMenuShown() const = 0;
};

/// The bubble over a fighter, which makes one from its template and removes it when it goes itself.
class EmoteBubble : public Component {
public:
    virtual int emoteCount() const = 0;
    virtual bool isReady() const = 0;
    /// Only when it is ready, and with a number below the count.
    virtual void show(int emote) = 0;

    Ref<PlayerController> owner; ///< Set before it wakes.
};

} // namespace cinder::match
