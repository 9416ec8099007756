// Where the window saves a download: a plain name in the download folder, numbered
// while the name is taken, so that an earlier export is never overwritten.
#include "host/window_downloads.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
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

// How a lookup in `folder` ends, as the user `uid` (when given) in a child process:
// "free", "denied: <message>" or "failed: <message>".
std::string lookup_outcome(const std::filesystem::path& folder, std::optional<uid_t> uid) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string outcome;
        if (uid && (setgid(*uid) != 0 || setuid(*uid) != 0)) {
            outcome = "no such user";
        } else {
            try {
                unique_download_path(folder, "SOAP_Note_2026-03-14.docx");
                outcome = "free";
            } catch (const DownloadFolderError& failure) {
                outcome = std::string(failure.denied() ? "denied: " : "failed: ") + failure.what();
            } catch (const std::exception& failure) {
                outcome = std::string("other: ") + failure.what();
            }
        }
        if (write(ends[1], outcome.data(), outcome.size()) < 0) _exit(1);
        _exit(0);
    }
    close(ends[1]);
    std::string outcome;
    char buffer[512];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) outcome.append(buffer, got);
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return outcome;
}

// A name that cannot be looked up is never taken for free: the export would fail
// later, or worse, be reported as saved. The report names the folder.
TEST(DownloadPath, AFolderThatCannotBeLookedIntoIsAnErrorNamingIt) {
    testing::TempDir root;
    const auto closed = root.path() / "Downloads";
    std::filesystem::create_directory(closed);
    chmod(closed.c_str(), 0700);
    const auto looped = root.path() / "loop";
    std::filesystem::create_directory_symlink(looped, looped);
    // Root passes every permission check, so the closed folder is tried as "nobody".
    const std::optional<uid_t> stranger = geteuid() == 0 ? std::optional<uid_t>(65534) : std::nullopt;
    if (!stranger) chmod(closed.c_str(), 0);
    chmod(root.path().c_str(), 0755);

    struct Case {
        const char* name;
        std::filesystem::path folder;
        std::optional<uid_t> uid;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"permission refused", closed, stranger,
         "denied: Quillmere is not allowed to save in " + closed.string() + " (Permission denied)"},
        {"a folder that loops", looped, std::nullopt,
         "failed: Quillmere cannot look into " + looped.string() + " (Too many levels of symbolic links)"},
        {"a folder that is not there yet", root.path() / "absent", std::nullopt, "free"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lookup_outcome(c.folder, c.uid), c.expected);
    }
    chmod(closed.c_str(), 0700);
}

}  // namespace
}  // namespace quillmere
