/*
 * Turns lists of delays into step tables that release a level's enemies one group after another.
 * waves holds the data, scriptOf chains it into steps that each schedule the next, and addWaves
 * registers the result as a Scripted kind named after the level.
 */
#include "common/steps.hpp"
#include "levels/level_kinds.hpp"

namespace cinder::levels {
namespace {

using namespace steps;

/// Releases a level's enemies group by group, by the clock alone.
struct Wave {
    // Becomes the name of the kind, and must point at text that outlives the list, as the literals
    // below do.
    std::string_view name;
    /// Seconds before each release, each counted from the one before.
    std::vector<float> delays;
    /// What each release does; "ai1", "ai2" and so on are shown if this is left out.
    std::vector<Action> releases;
    /// Done 7 seconds in, beside the releases.
    std::optional<Action> prelude;
};

// Makes one release for each name, so names that should appear together need a single show with
// several names instead.
std::vector<Action> inTurn(const Names& groups) {
    std::vector<Action> releases;
    for (const std::string& group : groups.list)
        releases.push_back(show(std::string_view{group}));
    return releases;
}

// Rows without releases take their group count from the delays: SLevel5 has four delays and so
// shows ai1 to ai4, at 6, 13, 19 and 30 s. Where releases are given, there must be a delay for
// each.
std::vector<Wave> waves() {
    return {
        {"SLevel1", {10, 6, 8, 5, 9}, inTurn(numbered("ai", 2, 6))},
        {"SLevel2",
         {2, 5, 8, 5, 5, 3},
         {show("ai1", "ai01"), show("ai2"), show("ai3"), show("ai4"), show("ai5"), show("ai6")}},
        {"SLevel3",
         {4, 5, 5, 5.5, 5, 6},
         {show("ai1"), show("ai2"), show("ai3"), show("ai4"), all({hide("ai01"), show("ai5")}), show("ai6")}},
        {"SLevel4", {6, 4, 5, 8, 8, 8, 8}, inTurn({"ai01", "ai02", numbered("ai", 1, 5)})},
        {"SLevel5", {6, 7, 6, 11}},
        {"SLevel6", {7, 7, 6, 6, 7, 7}},
        {"SLevel7", {7, 7, 8, 6, 5, 4}},
        {"SLevel8", {8, 9, 5, 4, 5, 3, 5, 5}},
        {"SLevel9", {8, 9, 5, 6, 5, 3, 5}},
        {"SLevel10", {8, 9, 5, 6, 5, 3, 5, 4}},
        {"SLevel11", {5, 4, 5, 5, 7, 3}},
        {"SLevel12", {5, 5, 7, 7, 7}},
        {"SLevel13", {10, 6, 7, 7, 7}},
        {"SLevel14", {13, 6, 7, 7, 6}},
        {"SLevel15", {10, 8, 14}},
        {"SLevel16", {12, 6, 12, 12, 12}},
        {"SLevel17", {12, 10, 10, 13}},
        {.name = "SLevel18", .delays = {8, 8, 10}, .prelude = switchOn("Animator", "plafon")},
        {.name = "SLevel19", .delays = {12, 6, 11, 10, 10, 11}, .prelude = show("ai0")},
        {"SLevel20", {9, 10, 3, 6, 5, 5}},
        {"SLevel21", {9, 10, 6, 8}},
        {"SLevel22", {14, 7, 5, 7}},
        {"SLevel23", {8, 5, 6, 7}},
        {"SLevel25", {9, 8, 13, 10, 8}},
        {"SLevel26", {8, 8, 8, 10, 8}},
        {"SLevel1011", {7, 12, 9}},
        {"SLevel1012", {8, 8, 4, 4, 6}},
        {"SLevel1013", {5, 3, 3, 9, 8}},
        {"SLevel1014", {6, 7, 9, 10, 7}},
        {"SLevel1015", {9, 9, 9, 8, 8}},
    };
}

Script scriptOf(const Wave& wave) {
    // Sets the limit of eight releases to a wave, which SLevel8 and SLevel10 reach. A longer wave
    // needs more names here first.
    constexpr const char* stepNames[] = {"Create2", "Create3", "Create4", "Create5",
                                         "Create6", "Create7", "Create8", "Create9"};
    const std::vector<Action> releases =
        wave.releases.empty() ? inTurn(numbered("ai", 1, static_cast<int>(wave.delays.size()))) : wave.releases;

    // The start step begins empty and gets its timers below.
    StepTable table{{onStart, {}}};
    for (std::size_t i = 0; i < releases.size(); ++i) {
        // The last step in the table is the previous release, or the start for the first one, so
        // this is what makes the delays add up. It has to come before the push_back, after which
        // back() would be the new step and would schedule itself. at() throws if a release has no
        // delay.
        table.back().actions.push_back(after(wave.delays.at(i), stepNames[i]));
        table.push_back({stepNames[i], {releases[i]}});
    }
    if (wave.prelude) {
        // Hung on the start step, so its 7 s do not shift the releases: SLevel18 runs it at 7 s
        // and its releases at 8, 16 and 26 s. It is added after the loop because "Create0" at the
        // end of the table would otherwise be taken for the previous release.
        table.front().actions.push_back(after(7, "Create0"));
        table.push_back({"Create0", {*wave.prelude}});
    }
    return {wave.name, table};
}

} // namespace

void addWaves(Kinds& kinds) {
    for (const Wave& wave : waves())
        kinds.add<Scripted>(wave.name, scriptOf(wave));
}

} // namespace cinder::levels
