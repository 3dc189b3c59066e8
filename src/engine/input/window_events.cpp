/*
 * Translates the window library's events into calls on `Input`, with positions turned into screen
 * space, where y goes up from the bottom. It keeps no state of its own. In the other direction,
 * `followTyping` passes the input's wish for text on to the library.
 */
#include "engine/input/window_events.hpp"

#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"

#include <SDL.h>

namespace cinder {
namespace {

std::optional<Key> keyOf(SDL_Scancode code) {
    if (code == SDL_SCANCODE_AC_BACK)
        return Key::escape;
    if (code == SDL_SCANCODE_KP_ENTER)
        return Key::enter;
    // Our names are the library's, without their spaces.
    std::string name = SDL_GetScancodeName(code);
    // "Left Shift" becomes "LeftShift". A key that the table does not list gives nothing, and
    // `setKey` then skips it.
    std::erase(name, ' ');
    return keyNamed(name);
}

std::optional<Key> keyOf(const SDL_MouseButtonEvent& event) {
    switch (event.button) {
    case SDL_BUTTON_LEFT: return Key::mouseLeft;
    case SDL_BUTTON_RIGHT: return Key::mouseRight;
    case SDL_BUTTON_MIDDLE: return Key::mouseMiddle;
    default: return std::nullopt;
    }
}

void setKey(Input& input, std::optional<Key> key, bool down) {
    if (key)
        down ? input.keyDown(*key) : input.keyUp(*key);
}

Vec2 positionOf(const SDL_TouchFingerEvent& finger, const Screen& screen) {
    // The library gives fingers as shares of the window from its top left. On a screen of 800 by
    // 600, (0.25, 0.25) becomes (200, 450).
    return Vec2{finger.x, 1 - finger.y} * screen.size;
}

/// The mouse is reported in the window's points, of which a dense display has fewer than it has pixels.
template <class MouseEvent>
Vec2 positionOf(const MouseEvent& event, const Screen& screen) {
    // Stays like this if the window is not found, and the scale below is then 1.
    Vec2 points = screen.size;
    if (SDL_Window* window = SDL_GetWindowFromID(event.windowID)) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // At least 1, as the result is divided by it.
        points = glm::max(Vec2{width, height}, 1.0f);
    }
    // With a window of 400 by 300 points on a screen of 800 by 600 pixels, (100, 50) becomes (100,
    // 250) in points from the bottom, and then (200, 500).
    return Vec2{event.x, points.y - static_cast<float>(event.y)} * screen.size / points;
}

} // namespace

// The library also reports fingers as a mouse, and may report the mouse as a finger: those echoes are dropped.
void feed(Input& input, const SDL_Event& event, const Screen& screen) {
    switch (event.type) {
    case SDL_FINGERDOWN:
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            input.touchDown(event.tfinger.fingerId, positionOf(event.tfinger, screen));
        break;
    case SDL_FINGERMOTION: input.touchMove(event.tfinger.fingerId, positionOf(event.tfinger, screen)); break;
    case SDL_FINGERUP: input.touchUp(event.tfinger.fingerId); break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.moveMouse(positionOf(event.motion, screen));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            // Must come before the key: `keyDown` starts the mouse's touch at the last known
            // pointer, which would otherwise be where the mouse was before the click.
            input.moveMouse(positionOf(event.button, screen));
            setKey(input, keyOf(event.button), event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    // Scrolling sideways counts as well: one notch to the right gives -1, the same as one towards
    // the user.
    case SDL_MOUSEWHEEL: input.turnWheel(event.wheel.preciseY - event.wheel.preciseX); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: setKey(input, keyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN); break;
    case SDL_TEXTINPUT: input.type(event.text.text); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.loseFocus();
        break;
    default: break;
    }
}

void followTyping(const Input& input) {
    // Compares first, so that the library is called only when the state has to change, not every
    // frame.
    if (input.typing != static_cast<bool>(SDL_IsTextInputActive()))
        input.typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace cinder
