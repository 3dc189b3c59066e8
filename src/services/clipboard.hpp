#pragma once

#include "engine/base/log.hpp"

#include <string>

namespace cinder {

/// Where a text that the player copies goes: `world().get<Clipboard>()`.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// Replaces what the clipboard holds, also with an empty text.
    virtual void copy(const std::string& text) = 0;
};

/// The desktop's clipboard. It needs the game's window to be open.
class SystemClipboard final : public Clipboard {
public:
    /// A copy that fails goes to `log`, which must outlive this.
    explicit SystemClipboard(Log& log) : log(log) {}

    void copy(const std::string& text) override;

private:
    Log& log;
};

} // namespace cinder
