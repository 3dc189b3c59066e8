#pragma once

#include "engine/scene/kind.hpp"
#include "engine/ui/text.hpp"
#include "match/rules/player_instance.hpp"

namespace cinder::match {

/// One row of the ranking that is always in view.
struct LeaderboardItem {
    static void describe(Record<LeaderboardItem>& record);

    /// With no participant left for it, the row greys out.
    void show(const PlayerInstance* participant, const std::string& ownNickname) const;

    Ref<Text> playerName, score;
};

/// One row of the full scoreboard.
class ScoreboardItem : public Component {
public:
    static void describe(Kind<ScoreboardItem>& kind);

    void represent(const PlayerInstance& participant);

private:
    Colour others, you;
    Ref<Text> nameText, killsText, deathsText, scoreText;
};

} // namespace cinder::match
