#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace cinder {

/// A GET request under way. Dropping it cancels it.
class WebRequest {
public:
    enum class State { Pending, Answered, Failed };

    virtual ~WebRequest() = default;

    /// Carries the request on without waiting: call it once a frame. An error status counts as a failure.
    virtual State poll() = 0;
};

/// Asks web sites whether they are there. What they send is not kept.
class Web {
public:
    virtual ~Web() = default;

    [[nodiscard]] virtual std::unique_ptr<WebRequest> get(const std::string& url) = 0;
};

/// The real web: http and https only, with certificates checked. A site that takes longer than `timeout` has failed.
class CurlWeb final : public Web {
public:
    explicit CurlWeb(std::chrono::milliseconds timeout = std::chrono::seconds(10)) : timeout(timeout) {}

    std::unique_ptr<WebRequest> get(const std::string& url) override;

private:
    std::chrono::milliseconds timeout;
};

} // namespace cinder
