// The launcher's readiness wait and its probe, without a window: the probe against
// local servers that answer, refuse, stall or speak something other than HTTP, and
// the wait counted probe by probe and pause by pause.
#include "host/window_launcher.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace quillmere {
namespace {

using namespace std::chrono_literals;

// A loopback TCP socket on a free port, listening (or only bound, to leave the port
// with nothing listening on it). Closed at the end of the test.
class LoopbackSocket {
public:
    explicit LoopbackSocket(bool listening) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t size = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        if (listening) {
            EXPECT_EQ(listen(fd_, 8), 0);
        }
    }
    ~LoopbackSocket() { close(fd_); }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;
    int fd() const { return fd_; }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Accepts one connection, reads the request, waits `delay` (cut short when the test
// ends), writes `reply` and, unless `hold` is set, closes the connection; with `hold`
// it stays open until the test ends.
class ScriptedServer {
public:
    ScriptedServer(std::string reply, std::chrono::milliseconds delay, bool hold) : socket_(true) {
        worker_ = std::thread([this, reply = std::move(reply), delay, hold] {
            const int connection = accept(socket_.fd(), nullptr, nullptr);
            if (connection < 0) return;
            char request[4096];
            [[maybe_unused]] const auto got = recv(connection, request, sizeof request, 0);
            const auto due = std::chrono::steady_clock::now() + delay;
            while (!done_ && std::chrono::steady_clock::now() < due) std::this_thread::sleep_for(10ms);
            if (!done_) {
                [[maybe_unused]] const auto sent = send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            while (hold && !done_) std::this_thread::sleep_for(10ms);
            close(connection);
        });
    }
    ~ScriptedServer() {
        done_ = true;
        shutdown(socket_.fd(), SHUT_RDWR);
        worker_.join();
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(socket_.port()) + "/health"; }

private:
    LoopbackSocket socket_;
    std::atomic<bool> done_{false};
    std::thread worker_;
};

// An HTTP server whose /health answers with `status`.
class HealthServer {
public:
    explicit HealthServer(int status) {
        server_.Get("/health", [status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content("{}", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");  // listening from here on: connections queue
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~HealthServer() {
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/health"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// The wait over the real probe and the real pause, with each step recorded in order:
// 'P' for a probe, '.' for a pause.
struct CountedWait {
    std::string steps;
    bool answered = false;

    explicit CountedWait(const std::string& url) {
        answered = wait_for_service(
            [&] {
                steps += 'P';
                return probe_service(url);
            },
            [&] {
                steps += '.';
                std::this_thread::sleep_for(PROBE_PAUSE);
            });
    }
};

TEST(ReadinessWait, AnyHttpAnswerToTheFirstProbeEndsTheWaitAtOnce) {
    for (int status : {200, 404, 500, 503}) {
        SCOPED_TRACE(status);
        HealthServer server(status);
        const CountedWait wait(server.url());
        EXPECT_TRUE(wait.answered);
        EXPECT_EQ(wait.steps, "P");  // one probe, no pause
    }
}

TEST(ReadinessWait, NothingListeningGivesThirtyProbesEachFollowedByAPause) {
    const LoopbackSocket bound_only(false);  // the port is ours, and nothing listens on it
    const CountedWait wait("http://127.0.0.1:" + std::to_string(bound_only.port()) + "/health");
    EXPECT_FALSE(wait.answered);
    std::string expected;
    for (int i = 0; i < 30; ++i) expected += "P.";
    EXPECT_EQ(wait.steps, expected);
}

TEST(ReadinessWait, AServiceThatComesUpLaterEndsTheWaitAtItsFirstAnswer) {
    int probes = 0;
    int pauses = 0;
    const bool answered = wait_for_service([&] { return ++probes == 4; }, [&] { ++pauses; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(probes, 4);
    EXPECT_EQ(pauses, 3);
}

TEST(ReadinessProbe, SucceedsOnAnHttpAnswerOnlyAndWithinItsTimeOuts) {
    struct Case {
        const char* name;
        std::string reply;
        std::chrono::milliseconds delay;
        bool hold;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"status line and an endless body", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n{", 0ms, true, true},
        {"an error status", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n", 0ms, false, true},
        {"not HTTP", "SSH-2.0-OpenSSH_9.2\r\n", 0ms, false, false},
        {"closed without a word", "", 0ms, false, false},
        {"answer later than the time-out", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", 1500ms, false, false},
        {"accepted and never answered", "", 60000ms, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServer server(c.reply, c.delay, c.hold);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(probe_service(server.url()), c.expected);
        // 0.2 s to connect and 0.2 s for the answer; a generous bound that a missing
        // time-out would still break.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1200ms);
    }
}

TEST(ReadinessProbe, FailsAtOnceWhenTheConnectionIsRefused) {
    const LoopbackSocket bound_only(false);
    EXPECT_FALSE(probe_service("http://127.0.0.1:" + std::to_string(bound_only.port()) + "/health"));
}

}  // namespace
}  // namespace quillmere
