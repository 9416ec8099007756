// The service in the real program on 127.0.0.1:5001, against greedy local
// clients: bodies nested millions deep, hundreds of idle connections under a low
// descriptor limit, and another program that holds the port on every address.
#include "support/program.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

namespace quillmere {
namespace {

using namespace std::chrono_literals;
using testing::Program;
using testing::TempDir;

// The program's peak resident memory so far, in MiB (Linux).
long peak_mib(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    }
    return -1;
}

int connect_loopback(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Sends the whole request and reads the reply's status line, waiting for it at
// most `seconds`.
std::string status_line(int port, const std::string& request, int seconds = 60) {
    const int fd = connect_loopback(port);
    if (fd < 0) return "";
    timeval patience{seconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    for (std::size_t sent = 0; sent < request.size();) {
        const auto n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    char buffer[64] = {};
    const auto n = recv(fd, buffer, sizeof buffer - 1, 0);
    close(fd);
    const std::string reply(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return reply.substr(0, reply.find("\r\n"));
}

class ServiceProgramTest : public ::testing::Test {
protected:
    void SetUp() override { testing::require_port_free(); }
    TempDir home;
};

// A 16 MiB body of nested arrays, inside a field that is read and inside one that
// is not, is refused while it is parsed with the route's failure, and the
// program's peak memory barely moves (it grew by hundreds of megabytes when such
// a body was built into a tree).
TEST_F(ServiceProgramTest, ADeeplyNestedBodyIsRefusedWithoutMultiplyingIntoMemory) {
    Program program(home.path());
    ASSERT_TRUE(program.wait_ready());
    const std::size_t depth = 8 * 1048576 - 64;
    struct Case {
        const char* path;
        std::string key;
        const char* status;
    };
    const Case cases[] = {
        {"/generate", "mental_status", "HTTP/1.1 400 Bad Request"},
        {"/generate", "ignored", "HTTP/1.1 400 Bad Request"},
        {"/export/docx", "mental_status", "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.key);
        const std::string body =
            "{\"notes\": \"x\", \"" + c.key + "\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
        const long before = peak_mib(program.pid());
        const std::string request = std::string("POST ") + c.path + " HTTP/1.1\r\nHost: 127.0.0.1:5001\r\n" +
                                    "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                                    "\r\n\r\n" + body;
        EXPECT_EQ(status_line(5001, request), c.status);
        const long after = peak_mib(program.pid());
        EXPECT_LT(after - before, 50) << "MiB more at the peak for a body of " << body.size() / 1048576 << " MiB";
        std::cout << c.path << " " << c.key << ": peak memory " << before << " -> " << after << " MiB\n";
    }
    EXPECT_TRUE(program.running());
}

// A macOS application starts with a soft limit of 256 descriptors: the program
// raises it, so three hundred idle connections leave /health answering at once.
TEST_F(ServiceProgramTest, HundredsOfIdleConnectionsUnderALowDescriptorLimitLeaveHealthAnswering) {
    rlimit ours{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &ours), 0);
    if (ours.rlim_max != RLIM_INFINITY && ours.rlim_max < 700) GTEST_SKIP() << "the hard limit is too low for the test";
    rlimit low = ours;
    low.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    Program program(home.path());  // started with the low soft limit
    setrlimit(RLIMIT_NOFILE, &ours);
    ASSERT_TRUE(program.wait_ready());

    std::vector<int> idle;
    for (int i = 0; i < 300; ++i) {
        const int fd = connect_loopback(5001);
        if (fd >= 0) idle.push_back(fd);
    }
    EXPECT_EQ(idle.size(), 300u);
    std::this_thread::sleep_for(300ms);  // all of them accepted and waiting
    // Sooner than an idle connection is closed (which would free a descriptor).
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(status_line(5001, "GET /health HTTP/1.1\r\nHost: 127.0.0.1:5001\r\n\r\n", 2), "HTTP/1.1 200 OK");
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    std::cout << "/health beside 300 idle connections: " << took.count() << " ms\n";
    for (int fd : idle) close(fd);
}

// Another program listens on every address of port 5001: the program reports the
// taken port and ends through the hard exit, instead of listening beside it.
TEST_F(ServiceProgramTest, APortTakenOnEveryAddressIsReported) {
    const int other = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(5001);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    ASSERT_EQ(bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(other, 8), 0);
    Program program(home.path());
    const auto status = program.wait_exit();
    close(other);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0);
    EXPECT_NE(program.stderr_text().find("cannot listen on 127.0.0.1:5001"), std::string::npos) << program.stderr_text();
    const auto messages = program.log_messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "shutdown: hard-exit");
}

}  // namespace
}  // namespace quillmere
