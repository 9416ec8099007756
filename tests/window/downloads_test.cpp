// Where the window saves a download: a plain name in the download folder, numbered
// while the name is taken, so that an earlier export is never overwritten.
#include "host/window_downloads.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmere {
namespace {

TEST(DownloadPath, TakesTheSuggestedNameOrTheFirstFreeNumberedOne) {
    struct Case {
        const char* name;
        std::vector<std::string> existing;
        std::string suggested;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"free", {}, "SOAP_Note_2026-03-14.docx", "SOAP_Note_2026-03-14.docx"},
        {"taken once", {"SOAP_Note_2026-03-14.docx"}, "SOAP_Note_2026-03-14.docx", "SOAP_Note_2026-03-14 (2).docx"},
        {"taken with its first number",
         {"SOAP_Note_2026-03-14.docx", "SOAP_Note_2026-03-14 (2).docx"},
         "SOAP_Note_2026-03-14.docx",
         "SOAP_Note_2026-03-14 (3).docx"},
        {"a folder of that name counts as taken", {"notes/"}, "notes", "notes (2)"},
        {"no extension", {"notes"}, "notes", "notes (2)"},
        {"path components are dropped", {}, "../../etc/passwd", "passwd"},
        {"backslashes too", {}, "..\\..\\note.docx", "note.docx"},
        {"nothing usable", {}, "..", "download"},
        {"empty", {}, "", "download"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir folder;
        for (const auto& file : c.existing) {
            if (file.ends_with('/')) {
                std::filesystem::create_directory(folder.path() / file);
            } else {
                testing::write_text(folder.path() / file, "earlier");
            }
        }
        EXPECT_EQ(unique_download_path(folder.path(), c.suggested), folder.path() / c.expected);
    }
}

}  // namespace
}  // namespace quillmere
