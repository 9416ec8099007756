// The pieces of the diagnostics report: the model size and the log tail.
#include "host/diagnostics.h"
#include "service/json.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <iostream>

namespace quillmere {
namespace {

using testing::TempDir;
using testing::write_text;

// Calls megabytes_one_decimal and log_tail directly, without starting the program. Sizes are
// compared as written JSON, so the ".0" of a whole double counts. The log tests put a file or a
// directory at a path in a TempDir and expect either the last 20,000 characters with line ends
// folded, or the fallback text. The last test also measures how far peak memory grows.
TEST(Diagnostics, ModelSizeRoundsToOneDecimalWithHalvesToEven) {
    struct Case {
        std::uintmax_t bytes;
        const char* written;
    };
    // 262144, 786432 and 1310720 bytes are exactly 0.25, 0.75 and 1.25 MB of 1048576 bytes, so
    // they show halves going to the even digit: 0.2, 0.8 and 1.2.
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
    // Folding comes before counting. 20,000 z and a CRLF make 20,001 characters, so just one z is
    // dropped. In the log of line ends the last CR pairs with the first LF, giving 99,999 line
    // ends, then one more for the CRLF before the b; the tail is the b and the 19,999 line ends
    // ahead of it.
    const Case cases[] = {
        {"short", "one\ntwo\n", "one\ntwo\n"},
        {"exactly 19,999 characters", std::string(19999, 'b'), std::string(19999, 'b')},
        {"exactly 20,000 characters", std::string(19999, 'b') + dash, std::string(19999, 'b') + dash},
        {"longer: the last 20,000", long_ascii, long_ascii.substr(long_ascii.size() - 20000)},
        {"multi-byte characters at the cut", multibyte_at_cut, [&] {
             std::string t;
             // Starting at 10000, an even index, keeps dashes and x in the same alternation as the
             // full text.
             for (int i = 10000; i < 30000; ++i) t += (i % 2 ? "x" : dash);
             return t;
         }()},
        {"CR and CRLF", "a\r\nb\rc\n\r\n", "a\nb\nc\n\n"},
        {"CRLF counts as one character at the cut", std::string(20000, 'z') + "\r\n", std::string(19999, 'z') + "\n"},
        // Longer than the part of the file that is read: it begins inside a character.
        {"a long log of multi-byte characters", [&] {
             std::string t;
             for (int i = 0; i < 40001; ++i) t += dash;
             return t;
         }(), [&] {
             std::string t;
             for (int i = 0; i < 20000; ++i) t += dash;
             return t;
         }()},
        {"a long log of line ends", "a" + std::string(50000, '\r') + std::string(50000, '\n') + "\r\nb",
         std::string(19998, '\n') + "\nb"},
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
    // In order: a byte that never starts a sequence, a truncated sequence, a surrogate, an
    // overlong slash and a value above U+10FFFF. The first shows that one bad byte costs the whole
    // tail, the valid "ok" included.
    const char* invalid[] = {"ok\xff", "\xc3", "\xed\xa0\x80", "\xc0\xaf", "\xf4\x90\x80\x80"};
    for (const char* content : invalid) {
        write_text(path, content);
        const std::string tail = log_tail(path);
        // The reason inside the parentheses is left open; just the prefix and the closing
        // parenthesis are fixed.
        EXPECT_EQ(tail.rfind("(could not read log: ", 0), 0u) << tail;
        EXPECT_EQ(tail.back(), ')');
    }
}

// Only the end of the log is read: a log grown to 100 MB is answered as fast as
// a short one, with the memory of a short one.
TEST(Diagnostics, TheTailOfAHundredMegabyteLogIsReadFromItsEnd) {
    TempDir dir;
    const auto path = (dir.path() / "app.log").string();
    {
        // The stream lives in its own block so that it is flushed and closed before log_tail opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        const std::string lines = [] {
            std::string text;
            for (int i = 0; i < 1000; ++i) text += "[2026-01-01T00:00:00] Export failed: the document could not be built\n";
            return text;
        }();
        // A block is 69,000 bytes, so 1,450 passes write 100,050,000. Writing block by block also
        // keeps this test from raising the memory peak measured below.
        for (std::size_t written = 0; written < 100'000'000; written += lines.size()) out << lines;
        out << "the last entry\n";
    }
    // ru_maxrss is the process's high-water mark and does not fall, so the difference shows only
    // growth beyond the earlier peak.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto began = std::chrono::steady_clock::now();
    const std::string tail = log_tail(path);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // The log is pure ASCII, so bytes and characters agree.
    EXPECT_EQ(tail.size(), 20000u);
    EXPECT_TRUE(tail.ends_with("could not be built\nthe last entry\n"));
#ifdef __APPLE__
    const long peak_growth = after.ru_maxrss - before.ru_maxrss;  // bytes
#else
    const long peak_growth = (after.ru_maxrss - before.ru_maxrss) * 1024;  // kilobytes
#endif
    // Holding the whole file in memory would exceed this limit many times over. The time is
    // printed without being checked.
    EXPECT_LT(peak_growth, 8 * 1048576) << "bytes more at the peak";
    std::cout << "log tail of a " << std::filesystem::file_size(path) / 1000000 << " MB log: " << took.count() << " us\n";
}

}  // namespace
}  // namespace quillmere
