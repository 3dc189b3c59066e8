/*
 * Registers the component kinds of the match display, each under its class name.
 */
#include "match/match_kinds.hpp"

#include "match/display/emotes.hpp"
#include "match/display/floating_bar.hpp"
#include "match/display/ui_manager.hpp"

namespace cinder::match {

void addDisplayKinds(Kinds& kinds) {
    kinds.add<UIManager>("UIManager");
    // `LeaderboardItem` is a record held by `UIManager`, not a component, so it has no entry.
    kinds.add<ScoreboardItem>("ScoreboardItem");
    kinds.add<FloatingBar>("FloatingBar");
    kinds.add<EmotePopup>("EmotePopup");
    kinds.add<SampleEmoteMobileMenu>("SampleEmoteMobileMenu");
    kinds.add<SampleEmoteMobileItem>("SampleEmoteMobileItem");
}

} // namespace cinder::match
