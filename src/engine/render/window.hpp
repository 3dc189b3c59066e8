#pragma once

#include "engine/render/target.hpp"

#include <memory>

struct SDL_Renderer;
struct SDL_Window;

namespace cinder {

/// A resizable window, drawn in step with the display where that can be had.
class Window {
public:
    /// Throws `std::runtime_error` if there is no display.
    Window(const std::string& title, Vec2 size);

    Target& target() { return *target_; }
    /// Shows what has been drawn on the target.
    void present();

    /// In real pixels.
    Vec2 size() const;
    bool minimised() const;
    /// Returns the seconds from frame to frame at that rate, where 0 is the display's own. At any other rate than that,
    /// `present` no longer waits for the display.
    double keepRate(int framesPerSecond);
    bool followsDisplay() const { return synchronised; }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();

        bool settingThreads = false; ///< For the software rasteriser, until the window is made.
    } video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    std::unique_ptr<Target> target_;
    bool synchronised = true;
};

} // namespace cinder
