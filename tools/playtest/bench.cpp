#include "engine/render/fill_count.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "playtest/autoplay/attempt.hpp"
#include "playtest/commands.hpp"
#include "playtest/shipped.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>
#include <sstream>
#include <thread>

namespace cinder::playtest {
namespace {

/// The best of several tries is the one that the rest of the machine disturbed least.
constexpr int tries = 3;

template <class Work>
double secondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

/// Of this thread's processor, which the rest of the machine disturbs less than the clock on the wall.
template <class Work>
double processorSecondsFor(Work&& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

template <class Measure>
double leastOf(Measure&& measure) {
    double least = measure();
    for (int i = 1; i < tries; ++i)
        least = std::min(least, measure());
    return least;
}

/// Takes frames, and draws nothing.
class NoTarget : public Target {
public:
    void addPage(int) override {}
    void removePages() override {}
    void write(int, glm::ivec2, const Bitmap&) override {}
    void draw(glm::ivec2, Pixel, const Mesh&) override {}
};

struct Worst {
    std::string scene;
    double cost = 0;
};

/// Everything is measured once, and again only if it might be the worst.
template <class Measure>
Worst worstOf(const std::vector<std::string>& scenes, Measure&& measure) {
    Worst worst;
    for (const std::string& scene : scenes)
        if (measure(scene) > worst.cost)
            if (const double cost = leastOf([&] { return measure(scene); }); cost > worst.cost)
                worst = {scene, cost};
    return worst;
}

/// Measures the figures that `playtest bench` prints.
class Bench {
public:
    explicit Bench(Console to) : console(to) {}

    double loadSeconds(const std::string& scene) {
        Session session{{.settings = {.scene = scene}}, console};
        const double seconds = secondsFor([&] {
            session.begin();
            session.advance();
        });
        passed &= session.end();
        return seconds;
    }

    /// Real seconds for each game second, the stand-in player's thinking included.
    double playCost(const std::string& mission) {
        Session session{{.settings = {.scene = mission}}, console};
        session.begin();
        return secondsFor([&] { play(session, [] {}); }) / session.world.clock.time;
    }

    std::size_t mostDrawCalls(const std::string& mission) {
        Session session{{.settings = {.scene = mission}}, console};
        NoTarget target;
        Renderer renderer{session.world, target};
        std::size_t most = 0;
        session.begin();
        play(session, [&] {
            renderer.draw();
            most = std::max(most, renderer.drawCalls());
        });
        return most;
    }

    /// The pixels filled for each of the screen's, on the mean over a mission's frames. A frame in four tells the mean
    /// as well, for a quarter of the work.
    double overdraw(const std::string& mission, FillCount& count) {
        Session session{{.settings = {.scene = mission}}, console};
        NoTarget target;
        Renderer renderer{session.world, target};
        renderer.counting = &count;
        long frames = 0;
        session.begin();
        play(session, [&] {
            if (session.world.clock.frame % 4 == 0)
                renderer.draw(), ++frames;
        });
        const Vec2 screen = session.world.get<Screen>().size;
        return count.pixels / static_cast<double>(std::max(frames, 1L)) / (screen.x * screen.y);
    }

    /// The game's own work for a frame, in microseconds: the update, the painting and the finished mesh, with nothing
    /// drawn. The least of 20 runs of two seconds, once the scene has settled.
    double frameMicroseconds(const std::string& scene, double settle) {
        Session session{{.settings = {.scene = scene}}, console};
        NoTarget target;
        Renderer renderer{session.world, target};
        const auto frames = [&](long count) {
            for (long i = 0; i < count; ++i)
                session.advance(), renderer.draw();
        };
        session.begin();
        frames(session.frameAt(settle));
        double least = std::numeric_limits<double>::infinity();
        for (int run = 0; run < 20; ++run)
            least = std::min(least, processorSecondsFor([&] { frames(session.frameAt(2)); }) /
                                        static_cast<double>(session.frameAt(2)));
        passed &= session.end();
        return least * 1e6;
    }

    /// Of five game seconds in which a line of riflemen marches on the hero.
    double crowdSeconds(int enemies) {
        Session session{{}, console};
        session.world.get<Scenes>().openText(fmt::format(R"(
            local ground, enemies = require "prefabs.kit.ground", require "prefabs.enemies"
            local terrain, themes = require "prefabs.kit.terrain", require "prefabs.themes"
            local count, line = {}, {{}}
            for i = 1, count do line[i] = enemies.rifleman {{ at = {{ 80 + 3 * i, 0 }}, engage = math.maxinteger }} end
            return {{ objects = {{ terrain(themes.desert.noon, ground.lay {{ ground.flat(100 + 3 * count) }}), line,
                                   require("prefabs.player").on_foot {{ at = {{ 10, 0 }} }} }} }})",
                                                         enemies));
        const auto advanceTo = [&](double seconds) {
            while (session.world.clock.frame < session.frameAt(seconds))
                session.advance();
        };
        advanceTo(1);
        const double seconds = secondsFor([&] { advanceTo(6); });
        passed &= session.end();
        return seconds;
    }

    bool passed = true;

private:
    template <class EachFrame>
    void play(Session& session, EachFrame&& eachFrame) {
        autoplay::Attempt attempt{session.world, autoplay::Style::careful, 1};
        do {
            session.advance();
            eachFrame();
        } while (!attempt.play());
        passed &= session.end();
    }

    Console console;
};

/// The mission that fills the most pixels, and where they go.
struct Fill {
    std::string mission;
    double overdraw = 0;
    FillCount count;
    bool passed = true;
};

/// Plays every mission, three at a time: the figure depends on no clock.
Fill heaviestFill(Console console, bool detailed) {
    const std::vector<std::string> missions = shippedMissions();
    struct Job {
        std::ostringstream out, err;
        FillCount count;
        double overdraw = 0;
        bool passed = true;
    };
    std::vector<Job> jobs(missions.size());
    std::atomic<std::size_t> next = 0;
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < 3; ++i)
            workers.emplace_back([&] {
                for (std::size_t taken = next++; taken < jobs.size(); taken = next++) {
                    Job& job = jobs[taken];
                    job.count.detailed = detailed;
                    Bench bench{{job.out, job.err}};
                    job.overdraw = bench.overdraw(missions[taken], job.count);
                    job.passed = bench.passed;
                }
            });
    }
    Fill most;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        console.err << jobs[i].err.view();
        most.passed &= jobs[i].passed;
        if (jobs[i].overdraw > most.overdraw)
            most = {missions[i], jobs[i].overdraw, std::move(jobs[i].count), most.passed};
    }
    return most;
}

/// The figure, and then a line for each thing drawn, the most filling first: its share of the figure and its name.
void printFill(const Fill& fill, Console console) {
    console.out << fmt::format("overdraw\t{:.2f}\t{}\n", fill.overdraw, fill.mission);
    std::vector<std::pair<double, std::string>> drawings;
    for (const auto& [name, pixels] : fill.count.byDrawing)
        drawings.emplace_back(fill.overdraw * pixels / fill.count.pixels, name);
    std::ranges::sort(drawings, std::greater{});
    for (const auto& [share, name] : drawings)
        if (share >= 0.005)
            console.out << fmt::format("{:.3f}\t{}\n", share, name);
}

} // namespace

bool bench(Console console, Measured what) {
    Bench bench{console};
    if (what == Measured::frames) {
        // The first mission's opening, and the main menu once its loading screen has gone.
        for (const auto& [scene, settle] : {std::pair{"Level1", 5.0}, {"MainMenu", 12.0}})
            console.out << fmt::format("frame_us\t{:.0f}\t{}\n", bench.frameMicroseconds(scene, settle), scene);
        return bench.passed;
    }
    const Fill fill = heaviestFill(console, what == Measured::fill);
    bench.passed &= fill.passed;
    if (what == Measured::fill) {
        printFill(fill, console);
        return bench.passed;
    }
    const Worst heaviest = worstOf(shippedMissions(), [&](const std::string& name) { return bench.playCost(name); });
    const Worst slowest = worstOf(shippedScenes(), [&](const std::string& name) { return bench.loadSeconds(name); });
    const auto crowd = [&](int enemies) { return leastOf([&] { return bench.crowdSeconds(enemies); }); };

    console.out << fmt::format(
        "sim_speedup\t{:.0f}\nscaling_10x\t{:.1f}\nload_ms\t{:.0f}\ndraw_calls\t{}\noverdraw\t{:.2f}\n",
        1 / heaviest.cost, crowd(1000) / crowd(100), slowest.cost * 1000, bench.mostDrawCalls(heaviest.scene),
        fill.overdraw);
    console.err << fmt::format(
        "The heaviest mission is {}, the slowest to load is {}, and the one that fills most is {}.\n", heaviest.scene,
        slowest.scene, fill.mission);
    return bench.passed;
}

} // namespace cinder::playtest
