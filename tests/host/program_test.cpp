// The real program, started with a temporary HOME: start-up entries, the banner,
// log trimming, the data directory failure, the signals, the taken port.
#include "support/program.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <regex>
#include <string>

namespace quillmere {
namespace {

using testing::Program;
using testing::read_text;
using testing::TempDir;
using testing::write_text;

// Each test launches the built binary as a child process and judges it from outside: by its exit
// status, its output streams, its log file and its HTTP replies. The usual course is to wait until
// it is ready, send requests or a signal, then wait for the exit; the log and standard output are
// read after that, when the closing entry has been written. Two tests expect start-up to fail and
// so go straight to the exit. The port is fixed, so the programs must run one after another, each
// gone before the next starts.
const std::string BANNER =
    "\n======================================\n  Quillmere\n  Running at http://localhost:5001\n"
    "  Press Ctrl+C to stop\n======================================\n\n";

// The running system's name as uname gives it, in lower case: linux, darwin.
std::string system_name() {
    utsname host{};
    if (uname(&host) != 0) return "unknown";
    std::string name = host.sysname;
    // The cast matters because tolower is undefined for a negative char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

class ProgramTest : public ::testing::Test {
protected:
    // Checked before every test, because another process listening on the fixed port would keep
    // the program from starting or answer in its place.
    void SetUp() override { testing::require_port_free(); }
    TempDir home;
};

TEST_F(ProgramTest, StartsWithItsEntriesAndBannerAndEndsOnEachSignal) {
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal_number));
        // A directory per signal keeps the runs' logs apart, so messages[0] is this run's first
        // entry and not the previous one's.
        TempDir run_home;
        Program program(run_home.path());
        ASSERT_TRUE(program.wait_ready()) << program.stderr_text();
        program.signal(signal_number);
        EXPECT_EQ(program.wait_exit(), 0);

        const auto messages = program.log_messages();
        // Three start-up entries and the closing one make four; stopping here on fewer keeps the
        // indexing below in range.
        ASSERT_GE(messages.size(), 4u);
        EXPECT_EQ(messages[0], std::string(60, '='));
        // regex_match must cover the whole entry, so extra text after the platform name fails too.
        EXPECT_TRUE(std::regex_match(messages[1], std::regex(R"(Quillmere starting \| cxx=\d+\.\d+\.\d+ \| platform=)" +
                                                             system_name())))
            << messages[1];
        EXPECT_EQ(messages[2], "frozen=False | executable=" + std::filesystem::canonical(QUILLMERE_BINARY).string());
        EXPECT_EQ(messages.back(), "shutdown: hard-exit");

        const std::string out = program.stdout_text();
        EXPECT_NE(out.find(BANNER), std::string::npos);
        // The closing entry is 19 characters plus its line break, hence 20.
        EXPECT_EQ(out.substr(out.size() - 20), "shutdown: hard-exit\n");  // nothing follows
        EXPECT_EQ(read_text(program.log_path()).find("Running at"), std::string::npos);
    }
}

TEST_F(ProgramTest, AStandardOutputWhoseReaderHasGoneChangesNothing) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);  // the reader has gone before the first echo
    // Writing to a pipe without a reader fails with EPIPE and raises SIGPIPE, which ends a process
    // by default. The 200 from /health below shows that the program outlived its start-up output.
    Program program(home.path(), QUILLMERE_BINARY, ends[1]);
    close(ends[1]);
    ASSERT_TRUE(program.wait_ready()) << program.stderr_text();
    auto res = program.client().Get("/health");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    program.signal(SIGTERM);
    EXPECT_EQ(program.wait_exit(), 0);
    const auto messages = program.log_messages();
    ASSERT_GE(messages.size(), 4u);
    EXPECT_EQ(messages[0], std::string(60, '='));
    EXPECT_EQ(messages.back(), "shutdown: hard-exit");
}

TEST_F(ProgramTest, ALogAtTheLimitIsContinuedAndOneByteMoreIsDeleted) {
    const auto dir = home.path() / ".quillmere_app";
    std::filesystem::create_directories(dir);
    for (std::size_t size : {1'000'000u, 1'000'001u}) {
        SCOPED_TRACE(size);
        // The line break counts as one byte, so the file is exactly `size` bytes long.
        write_text(dir / "app.log", std::string(size - 1, 'x') + "\n");
        Program program(home.path());
        ASSERT_TRUE(program.wait_ready());
        program.signal(SIGTERM);
        ASSERT_EQ(program.wait_exit(), 0);
        const std::string text = read_text(dir / "app.log");
        if (size == 1'000'000u) {
            EXPECT_EQ(text.substr(0, size), std::string(size - 1, 'x') + "\n");
            // Old content stays and the new run is appended: its first entry begins at offset
            // 1,000,000, and its message 22 characters later, after the entry's prefix.
            EXPECT_EQ(text.substr(size, 22 + 60).substr(22), std::string(60, '='));
        } else {
            // With 1,000,001 bytes the file starts afresh, so the same message now sits at offset
            // 22; the length bound shows that the million old bytes are gone.
            EXPECT_EQ(text.substr(22, 60), std::string(60, '='));
            EXPECT_LT(text.size(), 100'000u);
        }
    }
}

TEST_F(ProgramTest, APlainFileInPlaceOfTheDataDirectoryEndsStartUp) {
    write_text(home.path() / ".quillmere_app", "in the way");
    Program program(home.path());
    // There is no wait for readiness here, since start-up has to end by itself.
    const auto status = program.wait_exit();
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(*status, 0);
    EXPECT_NE(program.stderr_text().find(".quillmere_app"), std::string::npos);
    EXPECT_EQ(program.stdout_text(), "");  // not even the echo of an entry
    EXPECT_EQ(read_text(home.path() / ".quillmere_app"), "in the way");
}

TEST_F(ProgramTest, ATakenPortIsReportedAndEndsThroughTheHardExit) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;  // an earlier test's connection may still be in TIME_WAIT on the port
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(5001);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The socket must be listening, and stay open until the program has exited, or the port would
    // become free for it. Unlike the data directory failure, this ending gives status 0.
    ASSERT_EQ(listen(fd, 1), 0);
    Program program(home.path());
    EXPECT_EQ(program.wait_exit(), 0);
    close(fd);
    EXPECT_NE(program.stderr_text().find("5001"), std::string::npos);
    EXPECT_EQ(program.log_messages().back(), "shutdown: hard-exit");
}

TEST_F(ProgramTest, ServesThePageAndItsOwnErrorReplies) {
    Program program(home.path());
    ASSERT_TRUE(program.wait_ready());
    auto client = program.client();
    auto page = client.Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("<html"), std::string::npos);
    // Neither a trailing slash nor a path that climbs out of /static reaches a page.
    EXPECT_EQ(client.Get("/health/")->status, 404);
    EXPECT_EQ(client.Get("/static/../templates/index.html")->status, 404);
    // The path exists for POST alone, so GET gets 405 with the permitted method rather than 404.
    auto wrong_method = client.Get("/generate");
    ASSERT_TRUE(wrong_method);
    EXPECT_EQ(wrong_method->status, 405);
    EXPECT_EQ(wrong_method->get_header_value("Allow"), "POST");
    auto unreadable = client.Post("/generate", "{\"notes\": ", "text/plain");
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->status, 400);
    EXPECT_EQ(unreadable->get_header_value("Content-Type"), "text/html; charset=utf-8");
    // The body is complete JSON, unlike the one above, so the refusal comes from the Origin
    // header. The next request likewise differs from the first, which got 200, only in its Host.
    auto foreign_origin = client.Post("/export/docx", {{"Origin", "https://evil.example"}}, "{}", "text/plain");
    ASSERT_TRUE(foreign_origin);
    EXPECT_EQ(foreign_origin->status, 403);
    auto foreign = client.Get("/", httplib::Headers{{"Host", "attacker.example:5001"}});
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->status, 403);
    program.signal(SIGTERM);
    EXPECT_EQ(program.wait_exit(), 0);
}

}  // namespace
}  // namespace quillmere
