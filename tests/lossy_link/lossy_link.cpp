/*
 * Carries datagrams between clients and a server on loopback, losing some and holding back the
 * rest. Clients send to the front socket, and for each client port a back socket speaks to the
 * server, so replies find their way by the socket they arrive on. Nothing moves by itself: poll
 * takes in what has come, carry drops it or gives it a due time, and poll sends what is due.
 */
#include "lossy_link/lossy_link.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace cinder::net {
namespace {

sockaddr_in loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

} // namespace

LossyLink::Socket::Socket() : descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address = loopback(0);
    // A failed socket call gives -1, which bind refuses, so this check covers both. Port 0 lets
    // the system pick a free port, which port() then looks up.
    if (bind(descriptor, generic(address), sizeof address) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot open a socket on loopback");
}

LossyLink::Socket::~Socket() {
    close(descriptor);
}

std::uint16_t LossyLink::Socket::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(descriptor, generic(address), &size);
    return ntohs(address.sin_port);
}

void LossyLink::Socket::send(std::uint16_t toPort, const std::string& bytes) const {
    sockaddr_in address = loopback(toPort);
    sendto(descriptor, bytes.data(), bytes.size(), 0, generic(address), sizeof address);
}

// Returns false at once when nothing is waiting, because the socket does not block; the loops in
// poll end on that. An empty datagram still counts as one.
bool LossyLink::Socket::receive(std::uint16_t& fromPort, std::string& bytes) const {
    char buffer[4096];
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const ssize_t length = recvfrom(descriptor, buffer, sizeof buffer, 0, generic(address), &size);
    if (length < 0)
        return false;
    fromPort = ntohs(address.sin_port);
    bytes.assign(buffer, length);
    return true;
}

// Only the server's port is used. The seed is read here once, so changing it in quality later has
// no effect.
LossyLink::LossyLink(const Address& server, Clock clock, LinkQuality quality)
    : quality(quality), serverPort(server.port), clock(std::move(clock)), random(quality.seed) {}

void LossyLink::poll() {
    std::uint16_t port = 0;
    std::string bytes;
    while (front.receive(port, bytes))
        carry({&backs[port], serverPort, bytes});
    for (const auto& [clientPort, back] : backs)
        while (back.receive(port, bytes))
            carry({&front, clientPort, bytes});

    while (!inFlight.empty() && inFlight.begin()->first <= clock()) {
        // A reference into the map, so the datagram must be sent before it is erased.
        const Datagram& due = inFlight.begin()->second;
        due.from->send(due.toPort, due.bytes);
        inFlight.erase(inFlight.begin());
    }
}

void LossyLink::carry(Datagram datagram) {
    if (std::bernoulli_distribution(quality.loss)(random)) {
        ++droppedCount;
        return;
    }
    // Drawn for each datagram: one taken at 1.00 with 0.06 arrives at 1.06, after one taken at
    // 1.01 with 0.02. A change of quality does not touch those already in flight.
    const double delay = std::uniform_real_distribution(quality.shortestDelay, quality.longestDelay)(random);
    inFlight.emplace(clock() + delay, std::move(datagram));
}

} // namespace cinder::net
