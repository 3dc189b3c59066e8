#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cinder::net {

/// Seconds since any moment, never negative and never going back. Nothing in `net` reads any other time, resending
/// and time-outs included, so a test may run it as fast as it likes.
using Clock = std::function<double()>;
Clock steadyClock();

/// Takes one line for the log.
using Log = std::function<void(const std::string&)>;

/// Where a server listens.
struct Address {
    static constexpr std::uint16_t defaultPort = 7460;

    std::string host = "127.0.0.1";
    std::uint16_t port = defaultPort;

    /// From "HOST:PORT" or "HOST".
    static std::optional<Address> parse(std::string_view text);
    std::string text() const { return host + ":" + std::to_string(port); }
};

enum class Cause;
enum class Channel { reliable, unreliable };

/// Names a connection while it lasts. It may name another after that.
using PeerId = int;

/// Carries packets between connected peers. Nothing blocks, and nothing happens outside a call.
class Transport {
public:
    class Receiver {
    public:
        virtual void connected(PeerId peer) = 0;
        virtual void received(PeerId peer, std::string_view bytes) = 0;
        /// May also come for a peer that never connected, or that was closed from this side.
        virtual void closed(PeerId peer, Cause cause) = 0;

    protected:
        ~Receiver() = default;
    };

    virtual ~Transport() = default;

    /// Hands over what has arrived. The receiver may send and close meanwhile.
    virtual void poll(Receiver& receiver) = 0;
    /// Queues a packet for the next `flush` or `poll`.
    virtual void send(std::span<const PeerId> peers, Channel channel, std::string_view bytes) = 0;
    virtual void flush() = 0;
    /// Tells the peer why, and drops whatever is queued for it.
    virtual void close(PeerId peer, Cause cause) = 0;

    virtual Address localAddress() const = 0;
    virtual Address addressOf(PeerId peer) const = 0;
};

/// Accepts connections over UDP; port 0 takes any free one. Throws `std::runtime_error` if it cannot bind.
/// An address that holds `perAddress` places, connecting or not, is not answered: it cannot fill the server.
std::unique_ptr<Transport> listenOn(const Address& address, int maxPeers, int perAddress, Clock clock);

/// Starts one connection over UDP, whose peer is 0. Null if the host is unknown or there is no network.
std::unique_ptr<Transport> dial(const Address& address, Clock clock);

} // namespace cinder::net
