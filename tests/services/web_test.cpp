#include "services/web.hpp"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace cinder {
namespace {

using namespace std::chrono_literals;
using enum WebRequest::State;

/// A site on loopback that gives one reply. It runs on the test's own thread, so a request that blocks never gets it.
class Site {
public:
    explicit Site(std::string reply) : reply(std::move(reply)) {
        setenv("no_proxy", "*", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~Site() {
        close(visitor);
        close(listener);
    }

    WebRequest::State visit(const std::string& scheme, std::chrono::milliseconds timeout = 20s) {
        const auto request = CurlWeb(timeout).get(scheme + "://127.0.0.1:" + std::to_string(port));
        while (request->poll() == Pending) {
            char received[4096];
            if (visitor < 0)
                visitor = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
            else if (recv(visitor, received, sizeof received, 0) > 0)
                send(visitor, reply.data(), reply.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(1ms);
        }
        return request->poll();
    }

private:
    std::string reply;
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int visitor = -1;
    int port = 0;
};

const std::string page = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";

TEST(Web, ASiteThatAnswers) {
    EXPECT_EQ(Site(page).visit("http"), Answered);
}

TEST(Web, EverythingElseFails) {
    EXPECT_EQ(Site("HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n").visit("http"), Failed);
    EXPECT_EQ(Site("").visit("http", 100ms), Failed) << "a site that never answers";
    EXPECT_EQ(Site(page).visit("https"), Failed) << "a site that cannot prove who it is";
    EXPECT_EQ(CurlWeb().get("file:///etc/passwd")->poll(), Failed);
}

} // namespace
} // namespace cinder
