#pragma once

#include "net/protocol/transport.hpp"

#include <map>
#include <random>

namespace cinder::net {

/// How badly a `LossyLink` treats what it carries.
struct LinkQuality {
    double loss = 0.1;           ///< the share of datagrams dropped, each way
    double shortestDelay = 0.02; ///< seconds, each way; datagrams overtake each other
    double longestDelay = 0.06;
    unsigned seed = 1;
};

/// A bad network for tests: a UDP proxy on loopback that drops some datagrams and delays the rest.
/// Any number of clients connect to `address()` in place of the server's. Poll it along with them, on their clock.
class LossyLink {
public:
    LossyLink(const Address& server, Clock clock, LinkQuality quality = {});

    void poll();
    Address address() const { return {.port = front.port()}; }
    int dropped() const { return droppedCount; }

    LinkQuality quality; ///< may change at any time: a loss of 1 cuts the line

private:
    class Socket {
    public:
        Socket();
        Socket(const Socket&) = delete;
        ~Socket();

        std::uint16_t port() const;
        void send(std::uint16_t toPort, const std::string& bytes) const;
        bool receive(std::uint16_t& fromPort, std::string& bytes) const;

    private:
        int descriptor;
    };
    struct Datagram {
        const Socket* from;
        std::uint16_t toPort;
        std::string bytes;
    };

    void carry(Datagram datagram);

    std::uint16_t serverPort;
    Clock clock;
    std::mt19937 random;
    Socket front;
    std::map<std::uint16_t, Socket> backs;    ///< by the client's port, so that the server tells the clients apart
    std::multimap<double, Datagram> inFlight; ///< by arrival time
    int droppedCount = 0;
};

} // namespace cinder::net
