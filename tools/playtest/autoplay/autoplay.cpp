/*
 * Plays every chosen mission once per seed, on a number of worker threads, and reports whether all
 * were won. playMissions checks the options, fills the list of jobs, and only then starts the
 * workers, which take jobs by a shared counter. Each job writes to its own streams; the calling
 * thread waits for the results in the order of the list and prints them.
 */
#include "playtest/autoplay/album.hpp"
#include "playtest/autoplay/attempt.hpp"
#include "playtest/commands.hpp"
#include "playtest/shipped.hpp"
#include "playtest/shots.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <sstream>
#include <thread>

namespace cinder::playtest {
namespace {

using Outcome = autoplay::Attempt::Outcome;

/// Seconds that a run goes on after its outcome, so that the panel is seen and its errors count.
constexpr double panelTime = 3;

/// One mission on one seed. What it prints is kept, so that the lines come in order however many run at once.
struct Job {
    SessionOptions session;
    std::ostringstream out, err;
    // Set once by work, after the last write to the streams, so that they may be read as soon as
    // the future is ready.
    std::promise<bool> passed;
};

std::string_view nameOf(Outcome outcome) {
    return outcome == Outcome::won ? "won" : outcome == Outcome::lost ? "lost" : "stuck";
}

bool play(const SessionOptions& mission, const AutoplayOptions& options, Console console) {
    const std::string& name = mission.settings.scene;
    Shots shots{options.shots, mission.beat};
    std::optional<autoplay::Album> album;
    // The `+=` appends to the file name without a separator, giving names such as
    // `dir/Scene-seed3`. The seed is needed only where several runs of a scene would overwrite
    // each other's pictures.
    if (!options.albumDir.empty())
        album.emplace(std::filesystem::path{options.albumDir} / std::filesystem::path{name}.stem() +=
                      options.seeds > 1 ? fmt::format("-seed{}", mission.seed) : "");

    Session session{mission, console};
    const Clock& clock = session.world.clock;
    session.renderer.outlines = options.outlines;
    if (options.trace)
        session.traceTo(console.out);
    session.begin();

    // Made after the session has begun, since an attempt takes its starting time from the world's
    // clock when it is constructed.
    autoplay::Attempt attempt{session.world, options.style, mission.seed};
    std::optional<Outcome> outcome;
    while (!outcome) {
        session.advance();
        outcome = attempt.play();
        shots.takeDue(session);
        // Takes a picture half a second into each interval: every 5 seconds means 0.5, 5.5, 10.5
        // and so on.
        if (album && clock.frame % session.frameAt(options.every) == session.frameAt(0.5))
            album->add(session.screenshot(), clock.realTime);
    }

    console.out << fmt::format("{}\t{}\t{:.1f}\t{:.0f}\n", name, nameOf(*outcome), clock.time, attempt.healthLeft());
    if (outcome != Outcome::won || options.explain)
        console.err << fmt::format("{}, seed {}: {} {}\n", name, mission.seed, nameOf(*outcome), attempt.story());

    // The attempt is no longer asked, so what happens now cannot change the outcome.
    for (long frame = 0; frame < session.frameAt(panelTime); ++frame) {
        session.advance();
        shots.takeDue(session);
    }
    if (album) {
        album->add(session.screenshot(), clock.realTime);
        album->saveSheet();
    }
    shots.reportMissed(session);
    // session.end() stands first so that it is also called after a mission that was not won.
    return session.end() && outcome == Outcome::won;
}

// Turns an exception into a failed job. If it left the thread it would end the whole process, and
// the other missions with it.
void work(Job& job, const AutoplayOptions& options) {
    try {
        job.passed.set_value(play(job.session, options, {job.out, job.err}));
    } catch (const std::exception& error) {
        job.err << fmt::format("error: {}: {}\n", job.session.settings.scene, error.what());
        job.passed.set_value(false);
    }
}

} // namespace

bool playMissions(const AutoplayOptions& options, Console console) {
    // A shipped scene that is not a mission, such as the match, has no hero for the stand-in to play: it would only
    // wait until it counted as stuck.
    const std::vector<std::string> scenes = shippedScenes(), missions = shippedMissions();
    // Only shipped scenes that are not missions are refused; a name that is not shipped at all
    // passes this check.
    for (const std::string& scene : options.scenes)
        if (std::ranges::find(scenes, scene) != scenes.end() && std::ranges::find(missions, scene) == missions.end())
            throw std::invalid_argument{
                fmt::format("{} is not a mission: the stand-in plays story and survival missions "
                            "(playtest run Match plays a quick match against bots)",
                            scene)};
    std::vector<Job> jobs;
    std::vector<std::future<bool>> results;
    for (const std::string& scene : options.scenes.empty() ? shippedMissions() : options.scenes)
        for (unsigned i = 0; i < options.seeds; ++i) {
            // Growing the vector moves earlier jobs, but their futures stay tied to the promises.
            // References are handed out only after the last job is in.
            Job& job = jobs.emplace_back();
            job.session = options.session;
            job.session.settings.scene = scene;
            // A first seed of 7 and three seeds give 7, 8 and 9.
            job.session.seed += i;
            results.push_back(job.passed.get_future());
        }
    if (options.jobs > 1 && !options.session.settings.saveDir.empty())
        throw std::invalid_argument{"--jobs: missions cannot share the save of --data-dir at the same time"};

    std::atomic<std::size_t> next = 0;
    // Declared after the jobs and the counter, so that the threads are joined before what they use
    // is destroyed.
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < options.jobs; ++i)
        workers.emplace_back([&] {
            for (std::size_t taken = next++; taken < jobs.size(); taken = next++)
                work(jobs[taken], options);
        });

    bool allPassed = true;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // get() stands before `allPassed` so that it is called even after a failure; otherwise the
        // streams below could be read while a worker still writes to them.
        allPassed = results[i].get() && allPassed;
        console.out << jobs[i].out.view() << std::flush;
        console.err << jobs[i].err.view();
    }
    return allPassed;
}

} // namespace cinder::playtest
