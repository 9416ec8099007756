// The pieces of the diagnostics report: the model size and the log tail.
#include "host/diagnostics.h"
#include "service/json.h"
#include "support/program.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using testing::TempDir;
using testing::write_text;

TEST(Diagnostics, ModelSizeRoundsToOneDecimalWithHalvesToEven) {
    struct Case {
        std::uintmax_t bytes;
        const char* written;
    };
    const Case cases[] = {
        {1572864, "1.5"}, {262144, "0.2"}, {786432, "0.8"}, {1310720, "1.2"}, {0, "0.0"},
        {1048576, "1.0"}, {1, "0.0"},      {104858, "0.1"}, {5'242'880'000ull, "5000.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(write_event_json(megabytes_one_decimal(c.bytes)), c.written) << c.bytes;
}

TEST(Diagnostics, TheLogTailCountsCharactersAndFoldsLineEnds) {
    TempDir dir;
    const auto path = (dir.path() / "app.log").string();
    const std::string dash = "\u2014";  // three bytes, one character
    struct Case {
        const char* name;
        std::string content;
        std::string tail;
    };
    const std::string long_ascii = std::string(25000, 'a') + "END";
    std::string multibyte_at_cut;
    for (int i = 0; i < 30000; ++i) multibyte_at_cut += (i % 2 ? "x" : dash);
    const Case cases[] = {
        {"short", "one\ntwo\n", "one\ntwo\n"},
        {"exactly 19,999 characters", std::string(19999, 'b'), std::string(19999, 'b')},
        {"exactly 20,000 characters", std::string(19999, 'b') + dash, std::string(19999, 'b') + dash},
        {"longer: the last 20,000", long_ascii, long_ascii.substr(long_ascii.size() - 20000)},
        {"multi-byte characters at the cut", multibyte_at_cut, [&] {
             std::string t;
             for (int i = 10000; i < 30000; ++i) t += (i % 2 ? "x" : dash);
             return t;
         }()},
        {"CR and CRLF", "a\r\nb\rc\n\r\n", "a\nb\nc\n\n"},
        {"CRLF counts as one character at the cut", std::string(20000, 'z') + "\r\n", std::string(19999, 'z') + "\n"},
    };
    for (const Case& c : cases) {
        write_text(path, c.content);
        EXPECT_EQ(log_tail(path), c.tail) << c.name;
    }
}

TEST(Diagnostics, AnUnreadableLogGivesTheFallbackText) {
    TempDir dir;
    const auto path = (dir.path() / "app.log").string();
    EXPECT_EQ(log_tail(path), "(could not read log: No such file or directory)");
    // A directory opens like a file; reading it fails.
    std::filesystem::create_directory(path);
    EXPECT_EQ(log_tail(path), "(could not read log: Is a directory)");
    std::filesystem::remove(path);
    const char* invalid[] = {"ok\xff", "\xc3", "\xed\xa0\x80", "\xc0\xaf", "\xf4\x90\x80\x80"};
    for (const char* content : invalid) {
        write_text(path, content);
        const std::string tail = log_tail(path);
        EXPECT_EQ(tail.rfind("(could not read log: ", 0), 0u) << tail;
        EXPECT_EQ(tail.back(), ')');
    }
}

}  // namespace
}  // namespace quillmere
