/*
 * Filters addresses in `open`, and only those that pass reach the subclass's `launch`.
 */
#include "services/links.hpp"

#include <SDL.h>

#include <algorithm>

namespace cinder {

bool Links::open(const std::string& url) {
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    // Taken as unsigned, the bytes of UTF-8 letters lie above the space; as signed chars they
    // could be negative and refused.
    if (!web || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        log.warning("Not opening {:?}: it is not a web address", url);
        return false;
    }
    return launch(url);
}

bool SystemLinks::launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    log.warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

} // namespace cinder
