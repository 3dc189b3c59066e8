/*
 * Runs the real server program as a child process and talks to it with real clients over loopback.
 * ServerProgram starts it and waits for its first log line, which holds the address that the
 * clients dial. Time is real here, so nextNotice polls against a deadline. A test ends the server
 * with terminate and expects a clean exit.
 */
#include "net/client/client.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <list>
#include <thread>

namespace cinder::net {
namespace {

/// The server program on loopback, with the options given, and where it listens from the first line that it logs.
struct ServerProgram {
    explicit ServerProgram(const std::string& options) {
        int errors[2];
        if (pipe(errors) != 0 || (child = fork()) < 0)
            throw std::runtime_error("cannot start the server");
        if (child == 0) {
            alarm(60); // ends it even if this test dies
            dup2(errors[1], STDERR_FILENO);
            // Port 0 lets the system choose a free one. The exec replaces the shell with the
            // server, so that child is the server's own process and SIGTERM reaches it; the alarm
            // set above carries over too.
            const std::string command = "exec " SERVER_COMMAND " --bind 127.0.0.1 --port 0 " + options;
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            // Reached only if the shell could not be started. It leaves at once, without running
            // the test program's own exit handlers in the child.
            _exit(127);
        }
        // While this end stayed open, the loop below would wait forever for a server that died
        // without a word.
        close(errors[1]);
        for (char c = 0; read(errors[0], &c, 1) == 1 && c != '\n';)
            firstLine += c;
        close(errors[0]);
    }

    // Takes what follows the last space. In a line without one, npos + 1 wraps to 0 and the whole
    // line is tried.
    Address address() const { return Address::parse(firstLine.substr(firstLine.rfind(' ') + 1)).value(); }

    // Returns the raw wait status, which is 0 only if the server caught the signal and exited with
    // code 0. It also reaps the child, so call it once.
    int terminate() const {
        kill(child, SIGTERM);
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    pid_t child = 0;
    std::string firstLine;
};

Notice nextNotice(Client& client) {
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);;) {
        client.poll();
        if (auto notice = client.next())
            return *notice;
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error("the server said nothing");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(ServerProgram, ServesUntilItIsTerminatedAndTellsItsClients) {
    const ServerProgram server("");
    Client client(steadyClock());
    client.connect(server.address(), "0.1");
    EXPECT_TRUE(std::holds_alternative<Connected>(nextNotice(client))) << server.firstLine;

    EXPECT_EQ(server.terminate(), 0);
    // The client has not polled since the server ended, so it still believes it is connected. The
    // farewell is read by the next poll.
    ASSERT_TRUE(client.isReady());
    EXPECT_EQ(std::get<Disconnected>(nextNotice(client)).cause, Cause::serverStopped);
}

TEST(ServerProgram, TakesItsBoundsPerAddressFromTheCommandLine) {
    const ServerProgram server("--connections-per-address 2 --rooms-per-address 1");
    // A list, so that each client stays where it is while others are added.
    std::list<Client> clients;
    for (int count = 0; count < 3; ++count) {
        Client& client = clients.emplace_back(steadyClock());
        client.connect(server.address(), "0.1");
    }
    auto client = clients.begin();
    ASSERT_TRUE(std::holds_alternative<Connected>(nextNotice(*client))) << server.firstLine;
    ASSERT_TRUE(std::holds_alternative<Connected>(nextNotice(*++client)));
    EXPECT_EQ(std::get<Disconnected>(nextNotice(*++client)).cause, Cause::crowded);

    // The iterator now stands on the third client, the refused one, so this range is the two that
    // got in. Only one room is allowed for their common address.
    for (Client& player : std::ranges::subrange(clients.begin(), client))
        player.createRoom({});
    EXPECT_TRUE(std::holds_alternative<Joined>(nextNotice(clients.front())));
    EXPECT_EQ(std::get<JoinFailed>(nextNotice(*std::next(clients.begin()))).message,
              "Too many games are open from your address.");
    EXPECT_EQ(server.terminate(), 0);
}

} // namespace
} // namespace cinder::net
