#pragma once

#include "engine/base/log.hpp"

#include <string>

namespace cinder {

/// Opens links in the player's browser.
class Links {
public:
    /// What is refused or fails goes to `log`, which must outlive this.
    explicit Links(Log& log) : log(log) {}
    virtual ~Links() = default;

    /// Returns whether the link was handed over. Anything but a plain http or https address is logged and refused.
    bool open(const std::string& url);

protected:
    Log& log;

private:
    virtual bool launch(const std::string& url) = 0;
};

/// Hands the link to the desktop as one argument. No shell sees it.
class SystemLinks final : public Links {
public:
    using Links::Links;

private:
    bool launch(const std::string& url) override;
};

} // namespace cinder
