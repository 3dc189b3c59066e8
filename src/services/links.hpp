#pragma once

#include <string>

namespace cinder {

/// Opens links in the player's browser.
class Links {
public:
    virtual ~Links() = default;

    /// Returns whether the link was handed over. Anything but a plain http or https address is logged and refused.
    bool open(const std::string& url);

private:
    virtual bool launch(const std::string& url) = 0;
};

/// Hands the link to the desktop as one argument. No shell sees it.
class SystemLinks final : public Links {
    bool launch(const std::string& url) override;
};

} // namespace cinder
