/*
 * Runs one attempt frame by frame: looks for an outcome, finds a body to play if there is none,
 * lets the player act, records harm, and gives up when things take too long. The panels and the
 * health bar are known only once findPlayer has succeeded, so no win or loss is seen before that.
 */
#include "playtest/autoplay/attempt.hpp"

#include "playtest/autoplay/driver.hpp"
#include "playtest/autoplay/walker.hpp"

#include <algorithm>

namespace cinder::autoplay {
namespace {

// Seconds.
constexpr double longestStall = 45, longestStory = 120, longestMission = 600;

} // namespace

std::optional<Attempt::Outcome> Attempt::play() {
    // A win is looked for first, so it counts even if both panels are shown.
    if (winPanel && winPanel->shown())
        return Outcome::won;
    if (losePanel && losePanel->shown())
        return Outcome::lost;
    if (!player || player->gone())
        findPlayer();
    if (player) {
        player->play();
        noteHarm();
    }
    const double elapsed = world.clock.realTime - began;
    const bool inStory = !player || player->gone();
    // Before there is a first player, the whole time since the start counts as the stall. Without
    // a playable body the limit is 120 seconds instead of 45, which leaves room for story scenes.
    const bool stalled = (player ? player->stalledFor() : elapsed) > (inStory ? longestStory : longestStall);
    if (stalled || elapsed > longestMission || world.quitRequested)
        return Outcome::stuck;
    return {};
}

void Attempt::findPlayer() {
    Object* body = world.findTagged(tags::player);
    const Hands hands{world};
    if (!body || !hands.findShown("Controls/Aim"))
        return;
    Object* bar = world.root().findBelow("Health/Health bar");
    if (!bar)
        throw ContentError{"autoplay needs the display of prefabs.player"};
    health = bar->get<Bar>();
    // Starts afresh with each new player, so that a change of body is not taken for harm.
    lastHealth = health->value();
    winPanel = world.root().findBelow("PanelWin");
    losePanel = world.root().findBelow("PanelLose");
    if (Object* car = body->parent(); car && car->hasTag(tags::car))
        player = std::make_unique<Driver>(*car, *health, style, seed);
    else
        player = std::make_unique<Walker>(*body, *health, style, seed);
}

void Attempt::noteHarm() {
    // Once health has reached zero nothing more is recorded, so story tells of the place and the
    // deed at that moment.
    if (lastHealth <= 0)
        return;
    // Going from 80 to 65 counts as 15. Healing gives a negative difference, which is not counted
    // but still moves `lastHealth`.
    if (const float harm = std::exchange(lastHealth, health->value()) - health->value(); harm > 0) {
        const std::string cause = player->whatHurt();
        harmBy[cause] += harm;
        if (world.tracer)
            world.tracer("hurt", cause, fmt::format("{:.0f}", harm));
    }
    place = player->position();
    const std::string before = std::exchange(doing, player->doing());
    // An enemy that has only moved is no news.
    if (world.tracer && before.substr(0, before.find(" at ")) != doing.substr(0, doing.find(" at ")))
        world.tracer("doing", wordsFor(place), doing);
}

std::string Attempt::story() const {
    std::string text = fmt::format("at {} while {}", wordsFor(place), doing);
    std::vector<std::pair<std::string, float>> causes{harmBy.begin(), harmBy.end()};
    // The worst cause comes first; equal ones keep the alphabetical order of the map.
    std::ranges::stable_sort(causes, std::greater{}, &std::pair<std::string, float>::second);
    for (std::size_t i = 0; i < causes.size(); ++i)
        text += fmt::format("{}{} {:.0f}", i == 0 ? "; hurt by " : ", ", causes[i].first, causes[i].second);
    return text;
}

} // namespace cinder::autoplay
