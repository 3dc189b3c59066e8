#include "net/client/client.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace cinder::net {
namespace {

TEST(ServerProgram, ServesUntilItIsTerminatedAndTellsItsClients) {
    int errors[2];
    ASSERT_EQ(pipe(errors), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(60); // ends it even if this test dies
        dup2(errors[1], STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", "exec " SERVER_COMMAND " --bind 127.0.0.1 --port 0", nullptr);
        _exit(127);
    }
    close(errors[1]);
    std::string firstLine;
    for (char c = 0; read(errors[0], &c, 1) == 1 && c != '\n';)
        firstLine += c;

    Client client(steadyClock());
    const auto nextNotice = [&] {
        for (;; std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
            client.poll();
            if (auto notice = client.next())
                return *notice;
        }
    };
    client.connect(Address::parse(firstLine.substr(firstLine.rfind(' ') + 1)).value(), "0.1");
    EXPECT_TRUE(std::holds_alternative<Connected>(nextNotice())) << firstLine;

    kill(child, SIGTERM);
    int status = -1;
    waitpid(child, &status, 0);
    close(errors[0]);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(client.isReady());
    EXPECT_EQ(std::get<Disconnected>(nextNotice()).cause, Cause::serverStopped);
}

} // namespace
} // namespace cinder::net
