// The application log: entries, echoes, concurrency and the failures it swallows.
#include "host/log.h"
#include "host/throw_trace.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <regex>
#include <thread>

namespace quillmere {
namespace {

using testing::read_text;
using testing::TempDir;

class LogTest : public ::testing::Test {
protected:
    // HOME must point at the temporary directory before prepare_data_dir() runs, or the tests
    // would write to and delete the log of the user running them.
    void SetUp() override {
        setenv("HOME", home.path().c_str(), 1);
        prepare_data_dir();
    }
    // As a member it exists before SetUp and outlasts the test body, so the log's path stays
    // usable throughout. Tests that need another HOME make their own directory beside it.
    TempDir home;
};

TEST_F(LogTest, PreparesTheDataDirectoryWithItsParents) {
    TempDir other;
    // Neither "a" nor "b" is created here, so the call has to make two missing parents as well as
    // the data directory itself.
    setenv("HOME", (other.path() / "a" / "b").c_str(), 1);
    prepare_data_dir();
    EXPECT_TRUE(std::filesystem::is_directory(other.path() / "a" / "b" / ".quillmere_app"));
    EXPECT_EQ(log_path(), (other.path() / "a" / "b" / ".quillmere_app" / "app.log").string());
    prepare_data_dir();  // an existing directory is no failure
}

TEST_F(LogTest, APlainFileInPlaceOfTheDataDirectoryFails) {
    TempDir other;
    // The name is taken by a file, so the path exists but cannot hold a log. The call must report
    // this by throwing, unlike the repeated call on a real directory.
    testing::write_text(other.path() / ".quillmere_app", "not a directory");
    setenv("HOME", other.path().c_str(), 1);
    EXPECT_THROW(prepare_data_dir(), std::runtime_error);
}

TEST_F(LogTest, EntriesCarryOneTimeStampAndKeepTheirLines) {
    ::testing::internal::CaptureStdout();
    log("Model ready.");
    log("first line\nsecond line \u2014 \u2026");
    // The message's own line break is kept and the entry's is added after it, which is why the
    // expected echo and file both end in two.
    log("ends with a break\n");
    const std::string echoed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(echoed, "Model ready.\nfirst line\nsecond line \u2014 \u2026\nends with a break\n\n");
    const std::string text = read_text(log_path());
    // The dash and the ellipsis are matched byte by byte, as the regex works on single chars. Only
    // the first line of the two-line message has a stamp before it.
    const std::regex expected(
        R"(\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\] Model ready\.\n)"
        R"(\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\] first line\nsecond line \xE2\x80\x94 \xE2\x80\xA6\n)"
        R"(\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\] ends with a break\n\n)");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST_F(LogTest, ConcurrentEntriesNeverInterleave) {
    // Each message is one long line without breaks, so a mixed or torn write shows up as a line
    // that equals neither a nor b.
    const std::string a(5000, 'a');
    const std::string b(5000, 'b');
    ::testing::internal::CaptureStdout();
    std::thread first([&] { for (int i = 0; i < 50; ++i) log(a); });
    std::thread second([&] { for (int i = 0; i < 50; ++i) log(b); });
    first.join();
    second.join();
    const std::string echoed = ::testing::internal::GetCapturedStdout();
    std::istringstream lines(read_text(log_path()));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        // The stamp prefix is 22 characters: "[", 19 for the date and time, "]" and a blank. A
        // line shorter than that makes substr throw, which also fails the test.
        const std::string message = line.substr(22);
        EXPECT_TRUE(message == a || message == b);
    }
    // Two threads with 50 entries each; a lost entry would pass the comparison above but not this
    // count.
    EXPECT_EQ(count, 100);
    std::istringstream echoes(echoed);
    while (std::getline(echoes, line)) EXPECT_TRUE(line == a || line == b);
}

TEST_F(LogTest, AnUnwritableLogStillEchoesAndReturns) {
    std::filesystem::create_directory(log_path());  // a directory where the file should be
    ::testing::internal::CaptureStdout();
    log("still echoed");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "still echoed\n");
}

TEST_F(LogTest, AClosedStandardOutputStillWritesTheFile) {
    // The duplicate keeps the real output reachable while descriptor 1 is closed. It is put back
    // before the expectation, so that a failure can still be printed.
    const int saved = dup(1);
    close(1);
    log("written without an echo");
    dup2(saved, 1);
    close(saved);
    EXPECT_NE(read_text(log_path()).find("] written without an echo\n"), std::string::npos);
}

TEST_F(LogTest, TrimmingDeletesOnlyALogOverTheLimit) {
    // The limit itself is allowed: 1,000,000 bytes stay, and one byte more gets the whole file
    // deleted, not shortened.
    testing::write_text(log_path(), std::string(1'000'000, 'x'));
    trim_log();
    EXPECT_EQ(std::filesystem::file_size(log_path()), 1'000'000u);
    testing::write_text(log_path(), std::string(1'000'001, 'x'));
    trim_log();
    EXPECT_FALSE(std::filesystem::exists(log_path()));
    trim_log();  // nothing there: no failure
}

// While the program runs, the log is bounded at twice the start-up limit: a log
// just past the start-up limit is continued, and the entry that finds it past
// twice that deletes it and begins a new file.
TEST_F(LogTest, AnEntryThatFindsTheLogPastTheLimitBeginsANewOne) {
    testing::write_text(log_path(), std::string(1'000'010, 'x'));
    log("past the start-up limit: continued");
    EXPECT_GT(std::filesystem::file_size(log_path()), 1'000'010u);
    // The size is checked before the entry is added. This one finds 1,999,990 bytes, is appended
    // with its 22-character prefix and line break, and leaves 2,000,048; only the next entry finds
    // the log past 2,000,000 and starts afresh.
    testing::write_text(log_path(), std::string(1'999'990, 'x'));
    log("up to the running limit and past it");
    EXPECT_GT(std::filesystem::file_size(log_path()), 2'000'000u);
    log("first of the new log");
    log("second");
    // The whole file must match, so none of the old x's may remain and "second" must have joined
    // the new file instead of replacing it. The failure text is cut to 200 characters because the
    // log could be two million long.
    EXPECT_TRUE(std::regex_match(read_text(log_path()), std::regex(R"(\[[0-9T:-]{19}\] first of the new log\n)"
                                                                   R"(\[[0-9T:-]{19}\] second\n)")))
        << read_text(log_path()).substr(0, 200);
}

TEST(StackTrace, NamesTheMessageAndWhereTheFailureWasThrown) {
    try {
        // A real throw is needed: with_stack_trace() is handed only the message, so the frames
        // cannot come from its argument.
        throw std::runtime_error("boom");
    } catch (const std::exception& failure) {
        const std::string text = with_stack_trace(failure.what());
        EXPECT_EQ(text.rfind("boom\nStack trace", 0), 0u) << text;
        // One break follows "boom" and one the heading, so a third shows that at least one more
        // line came after them.
        EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 2) << text;
    }
}

TEST(StackTrace, FramesAreDemangledInGlibcsFormAndInMacOSs) {
    struct Case {
        const char* name;
        std::string frame;
        std::string expected;
    };
    // Only a mangled name is rewritten; the module, offset and address around it stay as they
    // were. In glibc's form the name sits between "(" and "+", in macOS's it stands before " + ".
    // Names such as start, frames without a name and text in neither form come back unchanged.
    const Case cases[] = {
        {"glibc", "build/quillmere(_ZN9quillmere7get_llmEv+0x1c) [0x55d0c0a1b2c3]",
         "build/quillmere(quillmere::get_llm()+0x1c) [0x55d0c0a1b2c3]"},
        {"glibc without a name", "/lib/libc.so.6(+0x2724a) [0x7f0e2b62724a]", "/lib/libc.so.6(+0x2724a) [0x7f0e2b62724a]"},
        {"glibc with a C name", "/lib/libc.so.6(__libc_start_main+0x85) [0x7f0e2b627305]",
         "/lib/libc.so.6(__libc_start_main+0x85) [0x7f0e2b627305]"},
        {"macOS", "3   Quillmere                           0x0000000102a3c8f4 _ZN9quillmere7get_llmEv + 52",
         "3   Quillmere                           0x0000000102a3c8f4 quillmere::get_llm() + 52"},
        {"macOS with a C name", "9   dyld                                0x000000018f1b2b98 start + 6076",
         "9   dyld                                0x000000018f1b2b98 start + 6076"},
        {"macOS without a name", "4   libllama.dylib                      0x0000000104c3d000 0x104c30000 + 53248",
         "4   libllama.dylib                      0x0000000104c3d000 0x104c30000 + 53248"},
        {"neither", "garbage", "garbage"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readable_frame(c.frame), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace quillmere
