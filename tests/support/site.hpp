#pragma once

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace cinder {

/// A web site on loopback that gives one visitor one reply. It runs on the test's own thread, so a request that blocks
/// never gets it.
class Site {
public:
    static constexpr const char* page = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
    static constexpr const char* busy = "HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n";

    /// Without a reply it refuses the connection, and with an empty one it never answers.
    explicit Site(const char* reply = nullptr) : reply(reply ? reply : "") {
        setenv("no_proxy", "*", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        if (reply)
            listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    ~Site() {
        close(visitor);
        close(listener);
    }

    std::string url(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port);
    }
    bool visited() const { return visitor >= 0; }

    /// Does what can be done without waiting.
    void serve() {
        char received[4096];
        if (!visited())
            visitor = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
        else if (recv(visitor, received, sizeof received, 0) > 0)
            send(visitor, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

private:
    std::string reply;
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int visitor = -1;
    int port = 0;
};

} // namespace cinder
