#pragma once

#include "engine/content/value.hpp"

namespace cinder {

// Each call runs Lua in a sandbox of its own and returns what the code returned, so calls may run on any thread.
// `require` reads from `contentDir` and nowhere else. Every failure is a `ContentError`.

/// `file` lies in `contentDir`, unless it is an absolute path.
Value readLuaFile(const std::string& contentDir, const std::string& file);

Value readLuaText(const std::string& contentDir, std::string_view text, const std::string& name);

} // namespace cinder
