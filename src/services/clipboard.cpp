#include "services/clipboard.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace cinder {

void SystemClipboard::copy(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        spdlog::warn("Cannot copy to the clipboard: {}", SDL_GetError());
}

} // namespace cinder
