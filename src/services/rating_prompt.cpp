/*
 * Decides by start count and a saved flag whether to show the panel.
 */
#include "services/rating_prompt.hpp"

#include "engine/prefs/prefs.hpp"
#include "engine/scene/kind.hpp"

namespace cinder {

void LocalRatingPrompt::describe(Kind<LocalRatingPrompt>& kind) {
    kind.field("panel", &LocalRatingPrompt::panel).field("startsNeeded", &LocalRatingPrompt::startsNeeded);
}

void LocalRatingPrompt::init(int timesOpened) {
    constexpr FlagKey asked{"rating.asked"};
    Prefs& prefs = world().get<Prefs>();
    if (timesOpened < startsNeeded || prefs.isSet(asked))
        return;
    // Saved before the panel shows, so quitting while it is open still counts as asked.
    prefs.set(asked);
    prefs.save();
    panel->show();
}

} // namespace cinder
