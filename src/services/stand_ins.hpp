#pragma once

#include "services/clipboard.hpp"
#include "services/links.hpp"
#include "services/wall_clock.hpp"
#include "services/web.hpp"

#include <deque>
#include <vector>

// Services for tests and for runs with no display. They reach nothing outside the process.
namespace cinder {

class StandInWeb final : public Web {
public:
    std::deque<WebRequest::State> outcomes; ///< Of the next requests, in order. When they run out, every site answers.
    std::vector<std::string> requested;

    std::unique_ptr<WebRequest> get(const std::string& url) override {
        requested.push_back(url);
        auto request = std::make_unique<Request>();
        if (!outcomes.empty()) {
            request->outcome = outcomes.front();
            outcomes.pop_front();
        }
        return request;
    }

private:
    struct Request final : WebRequest {
        State outcome = State::Answered;
        State poll() override { return outcome; }
    };
};

class StandInLinks final : public Links {
public:
    using Links::Links;

    std::vector<std::string> opened;

private:
    bool launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class StandInClipboard final : public Clipboard {
public:
    std::string text;

    void copy(const std::string& copied) override { text = copied; }
};

/// Stands still until it is set.
class StandInWallClock final : public WallClock {
public:
    Time time = std::chrono::sys_days{std::chrono::January / 1 / 2030};

    Time now() const override { return time; }
};

} // namespace cinder
