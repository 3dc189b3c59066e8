/*
 * Hands text to SDL as a C string, ending at any embedded null.
 */
#include "services/clipboard.hpp"

#include <SDL.h>

namespace cinder {

void SystemClipboard::copy(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        log.warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

} // namespace cinder
