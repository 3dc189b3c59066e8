/*
 * Runs both ends of a connection over ENet: `listenOn` opens a host with many peer slots, `dial` a
 * host with one, and each wraps it in the same `UdpTransport`, which owns it. `poll` services the
 * host, turns ENet's events into calls on the receiver and, a few times a second, sweeps out peers
 * that stall or fall behind. `send` only queues, and the packets leave with the next `flush` or
 * `poll`. A `PeerId` is the index of a slot in ENet's peer array, so it is used again once a
 * connection has ended.
 */
#include "net/protocol/transport.hpp"

#include "net/protocol/messages.hpp"

#include <enet/enet.h>

#include <charconv>
#include <chrono>
#include <stdexcept>

namespace cinder::net {
namespace {

constexpr int channels = 2;
constexpr enet_uint32 timeoutMs = 8000;
constexpr enet_uint32 longestBackOffMs = 200;
constexpr int sweepsPerSecond = 5;
constexpr int handshakeSeconds = 5;
constexpr std::size_t longestQueue = 8192; ///< commands waiting to go to one peer
constexpr int serverSocketBytes = 4 << 20;
constexpr enet_uint32 datagramsPerService = 256; ///< ENet reads no more in one call
// Bounds one poll to 16 * 256 = 4096 datagrams, so heavy traffic cannot hold the caller in the
// loop.
constexpr int servicesPerPoll = 16;

/// ENet's host behind the `Transport` interface, with bounds on what one peer may leave waiting.
class UdpTransport final : public Transport {
public:
    /// `farewell` is what the peers still connected are told when this goes.
    UdpTransport(ENetHost* host, Clock clock, Cause farewell)
        : host(host), clock(std::move(clock)), farewell(farewell), sweepsInHandshake(host->peerCount) {
        host->maximumPacketSize = limits::packetBytes;
        host->maximumWaitingData = 2 * limits::packetBytes;
    }

    ~UdpTransport() override {
        // Must come first: disconnecting at once throws away what is still queued for a peer. The
        // farewell is sent without waiting for an answer.
        flush();
        for (ENetPeer& peer : peers())
            enet_peer_disconnect_now(&peer, static_cast<enet_uint32>(farewell));
        enet_host_destroy(host);
    }

    void poll(Receiver& receiver) override {
        // Each service walks every peer, so read a whole batch at a time.
        for (int round = 0; round < servicesPerPoll; ++round) {
            setTime();
            host->totalReceivedPackets = 0;
            ENetEvent event{};
            int found = enet_host_service(host, &event, 0);
            // It stops reading when a connection begins or ends.
            const bool cutShort = found > 0 && event.type != ENET_EVENT_TYPE_RECEIVE;
            for (; found > 0; found = enet_host_check_events(host, &event))
                deliver(event, receiver);
            // Fewer than 256 datagrams means that the socket ran dry. A full batch, or one cut
            // short by a connection event, may have left more, so it goes round again.
            if (!cutShort && host->totalReceivedPackets < datagramsPerService)
                break;
        }
        if (clock() >= nextSweep) {
            // Counts from now, not from the missed moment, so a late poll makes one sweep and not
            // several.
            nextSweep = clock() + 1.0 / sweepsPerSecond;
            sweep(receiver);
        }
    }

    void send(std::span<const PeerId> to, Channel channel, std::string_view bytes) override {
        const enet_uint32 flags = channel == Channel::reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        for (const PeerId peer : to)
            enet_peer_send(&peers()[peer], static_cast<enet_uint8>(channel), packet);
        // The peers share one packet, which ENet frees with its last reference. If no peer took
        // it, because `to` is empty or each send failed, it would leak without this.
        if (packet->referenceCount == 0)
            enet_packet_destroy(packet);
    }

    void flush() override {
        setTime();
        enet_host_flush(host);
    }

    void close(PeerId peer, Cause cause) override {
        enet_peer_disconnect(&peers()[peer], static_cast<enet_uint32>(cause));
    }

    Address localAddress() const override { return convert(host->address); }
    Address addressOf(PeerId peer) const override { return convert(peers()[peer].address); }

    // With the least and the greatest time-out equal, ENet's limit on retries no longer matters: a
    // peer is lost once a reliable command has gone unanswered for 8 seconds.
    static void setTimeouts(ENetPeer* peer) { enet_peer_timeout(peer, 0, timeoutMs, timeoutMs); }

private:
    std::span<ENetPeer> peers() const { return {host->peers, host->peerCount}; }

    static Address convert(const ENetAddress& address) {
        char host[16] = "";
        enet_address_get_host_ip(&address, host, sizeof host);
        return {host, address.port};
    }

    /// ENet has one clock for the whole process, and takes 0 for "never".
    void setTime() const { enet_time_set(static_cast<enet_uint32>(static_cast<std::uint64_t>(clock() * 1000) + 1)); }

    void deliver(const ENetEvent& event, Receiver& receiver) {
        const PeerId peer = event.peer->incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            setTimeouts(event.peer);
            // Streams are thin and steady: ENet need not thin them further whenever the round trip wavers.
            event.peer->packetThrottleDeceleration = 0;
            sweepsInHandshake[peer] = 0;
            receiver.connected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // The view points into the packet, so the receiver must copy whatever it keeps beyond
            // this call.
            receiver.received(peer, {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
        } else {
            // The number comes from the other end and may be anything, so it is checked before it
            // becomes a `Cause`.
            const bool known = event.data <= static_cast<enet_uint32>(lastCause);
            receiver.closed(peer, known ? static_cast<Cause>(event.data) : Cause::lost);
        }
    }

    /// ENet doubles its wait after each loss, so on a poor radio link five in a row would end a live connection.
    static void limitBackOff(ENetPeer& peer) {
        // With a round trip of 100 ms and a variance of 20, ENet waits 180 ms, then 360, then 720.
        // The limit is 100 + 80 + 200 = 380, so the third wait is cut to that at the next sweep.
        const enet_uint32 longest = peer.roundTripTime + 4 * peer.roundTripTimeVariance + longestBackOffMs;
        ENetList* unanswered = &peer.sentReliableCommands;
        for (auto node = enet_list_begin(unanswered); node != enet_list_end(unanswered); node = enet_list_next(node)) {
            // The list node is the first member of the command, so both have the same address.
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
            if (command.roundTripTimeout > longest) {
                command.roundTripTimeout = longest;
                // ENet looks for overdue commands only after `nextTimeout`. A moment already past
                // makes it look at the next service, where the shortened wait takes effect.
                peer.nextTimeout = command.sentTime;
            }
        }
    }

    /// Ends the connections that would otherwise hold a place or pile up memory.
    void sweep(Receiver& receiver) {
        for (ENetPeer& peer : peers()) {
            const PeerId id = peer.incomingPeerID;
            limitBackOff(peer);
            int& sweeps = sweepsInHandshake[id];
            // Counts sweeps in a row, and any other state starts again from 0. The limit is 5 * 5
            // = 25, so the 26th ends a handshake that the peer never completes.
            sweeps = peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ? sweeps + 1 : 0;
            const bool stalled = sweeps > handshakeSeconds * sweepsPerSecond;
            if (stalled || enet_list_size(&peer.outgoingCommands) > longestQueue) {
                const Cause cause = stalled ? Cause::stalled : Cause::tooSlow;
                enet_peer_disconnect_now(&peer, static_cast<enet_uint32>(cause));
                // ENet raises no event for a disconnect made at once, so the receiver has to be
                // told here.
                receiver.closed(id, cause);
            }
        }
    }

    ENetHost* host;
    Clock clock;
    Cause farewell;
    std::vector<int> sweepsInHandshake;
    double nextSweep = 0;
};

std::optional<ENetAddress> resolve(const Address& address) {
    static const bool ready = enet_initialize() == 0;
    ENetAddress resolved{ENET_HOST_ANY, address.port};
    if (!ready || enet_address_set_host(&resolved, address.host.c_str()) != 0)
        return std::nullopt;
    return resolved;
}

} // namespace

Clock steadyClock() {
    return [start = std::chrono::steady_clock::now()] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
}

std::optional<Address> Address::parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    Address address{std::string(text.substr(0, colon))};
    if (colon != text.npos) {
        const char* last = text.data() + text.size();
        // Refuses an empty port, a sign, a number above 65535 and, by `end != last`, anything
        // after the digits: "host:90x" gives nothing. Without a colon the default port stays.
        const auto [end, error] = std::from_chars(text.data() + colon + 1, last, address.port);
        if (error != std::errc() || end != last)
            return std::nullopt;
    }
    if (address.host.empty() || address.port == 0)
        return std::nullopt;
    return address;
}

std::unique_ptr<Transport> listenOn(const Address& address, int maxPeers, int perAddress, Clock clock) {
    const auto local = resolve(address);
    ENetHost* host = local ? enet_host_create(&*local, maxPeers, channels, 0, 0) : nullptr;
    if (!host)
        throw std::runtime_error("cannot listen on " + address.text());
    host->duplicatePeers = static_cast<std::size_t>(perAddress);
    // Set after the host is created, because ENet chooses its own buffer sizes there.
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, serverSocketBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, serverSocketBytes);
    return std::make_unique<UdpTransport>(host, std::move(clock), Cause::serverStopped);
}

std::unique_ptr<Transport> dial(const Address& address, Clock clock) {
    const auto remote = resolve(address);
    if (!remote)
        return nullptr;
    // A game that talks only to its own machine opens no port to the outside.
    const bool loopback = ENET_NET_TO_HOST_32(remote->host) >> 24 == 127;
    const ENetAddress local{loopback ? remote->host : enet_uint32{ENET_HOST_ANY}, ENET_PORT_ANY};
    ENetHost* host = enet_host_create(&local, 1, channels, 0, 0);
    if (!host)
        return nullptr;
    // From here the transport owns the host, so the early return below destroys it too.
    auto transport = std::make_unique<UdpTransport>(host, std::move(clock), Cause::left);
    ENetPeer* server = enet_host_connect(host, &*remote, channels, 0);
    if (!server)
        return nullptr;
    // Set before the connection exists, so that the attempt itself is given up after the same
    // time.
    UdpTransport::setTimeouts(server);
    return transport;
}

} // namespace cinder::net
