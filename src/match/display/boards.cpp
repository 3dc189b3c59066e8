/*
 * Fills the rows of the two score displays from a participant's name, counts and score, and picks
 * out the local player's row by colour.
 */
#include "match/display/boards.hpp"

namespace cinder::match {
namespace {

constexpr Colour cyan{0, 1, 1}, white{1, 1, 1}, vacant{0.1f, 0.1f, 0.1f};

} // namespace

void LeaderboardItem::describe(Record<LeaderboardItem>& record) {
    record.field("playerName", &LeaderboardItem::playerName).field("score", &LeaderboardItem::score);
}

void LeaderboardItem::show(const PlayerInstance* participant, const std::string& ownNickname) const {
    if (!participant) {
        // `UIManager` passes null for places beyond the ranking: with three participants and five
        // rows, the last two end here.
        playerName->colour = vacant;
        return;
    }
    // Escaped so that markup characters in a name are shown as written and cannot restyle the row.
    playerName->setText(escapeMarkup(participant->playerName));
    playerName->colour = participant->playerName == ownNickname ? cyan : white;
    score->setNumber(participant->score());
}

void ScoreboardItem::describe(Kind<ScoreboardItem>& kind) {
    kind.field("others", &ScoreboardItem::others)
        .field("you", &ScoreboardItem::you)
        .field("nameText", &ScoreboardItem::nameText)
        .field("killsText", &ScoreboardItem::killsText)
        .field("deathsText", &ScoreboardItem::deathsText)
        .field("scoreText", &ScoreboardItem::scoreText);
}

void ScoreboardItem::represent(const PlayerInstance& participant) {
    nameText->setText(escapeMarkup(participant.playerName));
    // Both colours are fields of the kind, unlike the constants that the leaderboard uses.
    nameText->colour = participant.isMine ? you : others;
    killsText->setNumber(participant.kills);
    deathsText->setNumber(participant.deaths);
    scoreText->setNumber(participant.score());
}

} // namespace cinder::match
