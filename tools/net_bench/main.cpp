// Loads the room server on loopback, then a bare ENet relay with the same packets, and compares the two.

#include "players.hpp"

#include "net/server/server.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

using namespace cinder::net;

namespace {

using Announce = std::function<void(std::uint16_t port)>;
using Stop = std::function<bool()>;

void runServer(const Announce& announce, const Stop& stop) {
    // Port 0 lets the system pick a free one. It has to be announced before `runUntil`, since the
    // parent process waits for it.
    Server server({.address = {.port = 0}}, steadyClock());
    announce(server.address().port);
    server.runUntil(stop);
}

/// The least that any server could do: pass each packet on unread, at the same beat as the real one.
void runBareRelay(const Announce& announce, const Stop& stop) {
    const ENetAddress address{ENET_HOST_TO_NET_32(INADDR_LOOPBACK), ENET_PORT_ANY};
    ENetHost* host = enet_host_create(&address, ServerSettings().maxPeers, 2, 0, 0);
    // The socket is emptied once a beat, so the packets of all players pile up in between; 4 MiB
    // gives them room.
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    announce(host->address.port);

    // The peers keep pointers to these lists, and a map leaves its values in place when rooms are
    // added.
    std::map<enet_uint32, std::vector<ENetPeer*>> rooms;
    while (!stop()) {
        enet_host_service(host, nullptr, 0);
        for (ENetEvent event; enet_host_check_events(host, &event) > 0;) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                rooms[event.data].push_back(event.peer);
                event.peer->data = &rooms[event.data];
                // ENet drops unreliable packets as the round trip grows, by lowering a throttle in
                // steps of this size. A step of zero keeps it from falling.
                event.peer->packetThrottleDeceleration = 0;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                for (ENetPeer* other : *static_cast<std::vector<ENetPeer*>*>(event.peer->data))
                    if (other != event.peer)
                        enet_peer_send(other, event.channelID, event.packet);
                // `enet_peer_send` counts a reference for a packet that it queues, and ENet frees
                // that packet after the last send. With nobody else in the room the count stays 0,
                // and the packet has to be destroyed here.
                if (event.packet->referenceCount == 0)
                    enet_packet_destroy(event.packet);
            }
        }
        // Sends what was just queued now, not at the next beat, which would add to the measured
        // delay.
        enet_host_flush(host);
        std::this_thread::sleep_for(Server::beat);
    }
}

/// Runs a server in a process of its own, so that its processor time and memory can be told from the players'.
class ServerProcess {
public:
    explicit ServerProcess(void (*run)(const Announce&, const Stop&)) {
        // Taken before the fork, so that the child can compare: once the parent dies, `getppid`
        // changes and the child stops by itself.
        const pid_t parent = getpid();
        int ends[2];
        if (pipe(ends) != 0 || (child = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (child == 0) {
            run([&](std::uint16_t bound) { std::ignore = write(ends[1], &bound, sizeof bound); },
                [&] { return getppid() != parent; });
            // Skips the exit handlers and the flushing of output buffers that the child copied
            // from its parent.
            _exit(0);
        }
        // With this end closed, the read below returns even if the child dies before it announces
        // a port, and `port` stays 0. Otherwise it blocks until the server is bound, so players
        // can connect straight away.
        close(ends[1]);
        std::ignore = read(ends[0], &port, sizeof port);
        close(ends[0]);
    }

    // Reads the clock of the child, so it has to be called before `stop`, which ends and reaps it.
    double processorSeconds() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(child, &clock);
        clock_gettime(clock, &time);
        return time.tv_sec + time.tv_nsec / 1e9;
    }

    /// Returns the most memory that it held, in MiB.
    double stop() {
        rusage usage{};
        kill(child, SIGKILL);
        wait4(child, nullptr, 0, &usage);
        // Linux gives `ru_maxrss` in KiB.
        return usage.ru_maxrss / 1024.0;
    }

    std::uint16_t port = 0;

private:
    pid_t child = 0;
};

// `cores` is processor seconds per second of play, `streamsArrived` a fraction from 0 to 1, and
// `delay99` is in seconds.
struct Figures {
    double cores, mebibytes, streamsArrived, delay99;
    long callsLost;
};

Figures measure(bool bareRelay, int rooms, double seconds) {
    ServerProcess process(bareRelay ? runBareRelay : runServer);
    Players players(process.port, rooms, bareRelay);
    // Read after the players are set up and again right after play, so that neither setting up nor
    // `finish` counts. 2.5 processor seconds over 5 s of play make 0.5 cores.
    const double before = process.processorSeconds();
    players.play(seconds);
    const double cores = (process.processorSeconds() - before) / seconds;

    // A stream message that never came counts as late.
    Players::Tally tally = players.finish();
    const double arrived = double(tally.delays.size()) / tally.streamsDue;
    // The missing messages sort to the end as infinite delays. Of 1000 due, entry 990 is taken:
    // with 995 arrived it is a real delay, with 985 it is infinite. The share that arrived has to
    // be worked out before this resize.
    tally.delays.resize(tally.streamsDue, INFINITY);
    std::ranges::sort(tally.delays);
    return {cores, process.stop(), arrived, tally.delays[tally.delays.size() * 99 / 100],
            tally.callsDue - tally.callsHeard};
}

} // namespace

int main(int argc, char** argv) try {
    int rooms = 250;
    double seconds = 5;
    bool noTargets = false;
    CLI::App app("Measures the room server on loopback. Prints a line per figure: name, a tab, the number.");
    app.add_option("--rooms", rooms, "Rooms of four players")->check(CLI::Range(1, 500))->capture_default_str();
    app.add_option("--seconds", seconds, "Of play, each run")->check(CLI::Range(0.5, 60.0))->capture_default_str();
    app.add_flag("--no-targets", noTargets, "Fail only on a lost reliable message, as on a busy machine");
    CLI11_PARSE(app, argc, argv);

    enet_initialize();
    // The runs follow one another, so the two servers do not compete for the processor.
    const Figures server = measure(false, rooms, seconds);
    const Figures relay = measure(true, rooms, seconds);
    const double ratio = server.cores / relay.cores;
    fmt::print("server cores\t{:.3f}\nserver MiB\t{:.1f}\nreliable messages lost\t{}\nstreams arrived %\t{:.2f}\n"
               "99th percentile delay ms\t{:.1f}\n",
               server.cores, server.mebibytes, server.callsLost, server.streamsArrived * 100, server.delay99 * 1000);
    fmt::print(
        "bare relay cores\t{:.3f}\nbare relay 99th percentile delay ms\t{:.1f}\nserver over bare relay\t{:.2f}\n",
        relay.cores, relay.delay99 * 1000, ratio);

    // Lost stream messages count here too: if more than about 1 in 100 are missing, `delay99` is
    // infinite and misses its 20 ms.
    const bool onTarget = server.cores <= 1 && server.mebibytes <= 64 && server.delay99 <= 0.02 && ratio <= 1.5;
    // `--no-targets` waives the targets but not a lost reliable message. Those that the bare relay
    // loses do not matter.
    return server.callsLost == 0 && (onTarget || noTargets) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
