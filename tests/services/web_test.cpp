/*
 * Fetches pages from a one-visitor loopback site and checks the state in which the request ends.
 */
#include "services/web.hpp"

#include "support/site.hpp"

#include <thread>

namespace cinder {
namespace {

using namespace std::chrono_literals;
using enum WebRequest::State;

WebRequest::State visit(const char* reply, const std::string& scheme, std::chrono::milliseconds timeout = 20s) {
    Site site{reply};
    const auto request = CurlWeb(timeout).get(site.url(scheme));
    // Site and request share this thread, so the loop has to alternate between them; waiting on
    // either alone would never finish.
    while (request->poll() == Pending) {
        site.serve();
        std::this_thread::sleep_for(1ms);
    }
    return request->poll();
}

TEST(Web, ASiteThatAnswers) {
    EXPECT_EQ(visit(Site::page, "http"), Answered);
}

TEST(Web, EverythingElseFails) {
    EXPECT_EQ(visit(Site::busy, "http"), Failed);
    // Here only the timeout ends the loop, hence 100 ms in place of 20 s.
    EXPECT_EQ(visit("", "http", 100ms), Failed) << "a site that never answers";
    EXPECT_EQ(visit(Site::page, "https"), Failed) << "a site that cannot prove who it is";
    EXPECT_EQ(CurlWeb().get("file:///etc/passwd")->poll(), Failed);
}

} // namespace
} // namespace cinder
