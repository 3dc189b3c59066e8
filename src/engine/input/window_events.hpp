#pragma once

union SDL_Event;

namespace cinder {

class Input;
struct Screen;

/// Hands one of the window's events to the input. Those that are not input are ignored.
void feed(Input& input, const SDL_Event& event, const Screen& screen);

/// Once a frame: keeps the system's text input, and so a phone's keyboard, on just while a text field has the focus.
void followTyping(const Input& input);

} // namespace cinder
