// Starts a windowed program on an X display and measures it from outside, the same way for any program: how soon its
// first frame shows, how much processor time a shown frame costs outside the software rasteriser's threads, and its
// peak memory. It reads only the screen and /proc, so the program needs no help from us.

#include <CLI/CLI.hpp>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fmt/core.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Options {
    double settle = 5, seconds = 10, timeout = 30;
    std::vector<std::string> command;
};

/// What the screen shows: what it showed before the program started, another single colour, or a picture.
enum class Look { untouched, flat, picture };

using Image = std::unique_ptr<XImage, decltype([](XImage* image) { XDestroyImage(image); })>;

Image grab(Display* display, Window root, int width, int height) {
    return Image{XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap)};
}

Look lookAt(Display* display, Window root, int width, int height, unsigned long before) {
    const Image image = grab(display, root, width, height);
    if (!image)
        return Look::untouched;
    const unsigned long first = XGetPixel(image.get(), 0, 0);
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2)
            if (XGetPixel(image.get(), x, y) != first)
                return Look::picture;
    return first == before ? Look::untouched : Look::flat;
}

/// Processor time in milliseconds, of the rasteriser's threads and of all the others.
struct ThreadTimes {
    double raster = 0, rest = 0;
};

ThreadTimes threadTimes(pid_t pid) {
    ThreadTimes times;
    const double tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", pid))) {
        std::ifstream file{task.path() / "stat"};
        const std::string line{std::istreambuf_iterator<char>{file}, {}};
        // The name is in brackets and may hold spaces; the user and system times are the 12th and 13th fields after.
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        const std::string name = line.substr(open + 1, close - open - 1);
        std::istringstream rest{line.substr(close + 2)};
        std::string field;
        for (int index = 0; index < 11; ++index)
            rest >> field;
        double user = 0, system = 0;
        rest >> user >> system;
        (name.starts_with("llvmpipe") ? times.raster : times.rest) += (user + system) * tick;
    }
    return times;
}

double peakMebibytes(pid_t pid) {
    std::ifstream status{fmt::format("/proc/{}/status", pid)};
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// The program under watch, ended when the watch is over, however it ends.
class Child {
public:
    explicit Child(const std::vector<std::string>& command) {
        std::vector<char*> arguments;
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        pid = fork();
        if (pid == 0) {
            dup2(STDERR_FILENO, STDOUT_FILENO); // what it says is not a measure
            execvp(arguments[0], arguments.data());
            _exit(127);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (running())
            kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    bool running() const { return waitpid(pid, nullptr, WNOHANG) == 0; }

    pid_t pid = -1;
};

/// Counts shown frames as the area that the program paints on the screen, in whole screens. A frame is presented by
/// painting the whole window, however many pieces the painting comes in.
class FrameCounter {
public:
    FrameCounter(Display* display, Window root, int eventBase)
        : display(display), eventBase(eventBase), damage(XDamageCreate(display, root, XDamageReportRawRectangles)) {}
    ~FrameCounter() { XDamageDestroy(display, damage); }

    void read() {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == eventBase + XDamageNotify) {
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                area += static_cast<double>(notify.area.width) * notify.area.height;
            }
        }
    }
    /// Keeps up with the events, since a display that cannot hand them over falls behind with the frames too.
    void readFor(double seconds) {
        const auto end = Stopwatch::now() + std::chrono::duration<double>{seconds};
        for (; Stopwatch::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds{5}))
            read();
        read();
    }
    double painted() const { return area; }

private:
    Display* display;
    int eventBase;
    Damage damage;
    double area = 0;
};

int watch(const Options& options) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
    if (!display)
        throw std::runtime_error{"cannot open the display"};
    int eventBase = 0, errorBase = 0;
    if (!XDamageQueryExtension(display.get(), &eventBase, &errorBase))
        throw std::runtime_error{"the display has no damage extension"};
    const Window root = DefaultRootWindow(display.get());
    const int width = DisplayWidth(display.get(), DefaultScreen(display.get()));
    const int height = DisplayHeight(display.get(), DefaultScreen(display.get()));
    const auto look = [&, background = XGetPixel(grab(display.get(), root, 1, 1).get(), 0, 0)] {
        return lookAt(display.get(), root, width, height, background);
    };
    if (look() != Look::untouched)
        throw std::runtime_error{"the screen is not one colour before the start"};

    const Stopwatch::time_point start = Stopwatch::now();
    const Child child{options.command};
    // A window that has only been cleared to one colour has painted, but shows nothing yet.
    for (bool painted = false;;) {
        const Look now = look();
        const double since = Milliseconds{Stopwatch::now() - start}.count();
        if (now != Look::untouched && !std::exchange(painted, true))
            fmt::print("first_paint_ms\t{:.0f}\n", since);
        if (now == Look::picture) {
            fmt::print("first_frame_ms\t{:.0f}\n", since);
            break;
        }
        if (!child.running())
            throw std::runtime_error{"the program ended before it showed a frame"};
        if (since > options.timeout * 1000)
            throw std::runtime_error{"no frame was shown in time"};
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }

    FrameCounter frames{display.get(), root, eventBase};
    frames.readFor(options.settle);
    const double paintedBefore = frames.painted();
    const ThreadTimes before = threadTimes(child.pid);
    const Stopwatch::time_point from = Stopwatch::now();
    frames.readFor(options.seconds);
    const ThreadTimes after = threadTimes(child.pid);
    const double elapsed = std::chrono::duration<double>{Stopwatch::now() - from}.count();
    const double shown = (frames.painted() - paintedBefore) / (static_cast<double>(width) * height);
    const double peak = peakMebibytes(child.pid);
    if (!child.running())
        throw std::runtime_error{"the program ended while it was measured"};

    fmt::print("frames_per_second\t{:.1f}\n", shown / elapsed);
    fmt::print("cpu_ms_per_frame\t{:.2f}\n", (after.rest - before.rest) / shown);
    fmt::print("raster_ms_per_frame\t{:.2f}\n", (after.raster - before.raster) / shown);
    fmt::print("peak_mib\t{:.0f}\n", peak);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Starts a program and measures its window from outside.", "window-watch"};
    app.add_option("--settle", options.settle, "Seconds after the first frame before measuring")->capture_default_str();
    app.add_option("--seconds", options.seconds, "Seconds to measure for")->capture_default_str();
    app.add_option("--timeout", options.timeout, "Seconds to wait for the first frame")->capture_default_str();
    app.add_option("command", options.command, "The program and its arguments")->required();
    app.positionals_at_end();
    try {
        app.parse(argc, argv);
        return watch(options);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "window-watch: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
