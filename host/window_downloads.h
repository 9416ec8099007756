// Where the window saves a file that its page downloads (the exported note): in the
// user's download folder, never over a file that is already there. The page cannot
// know that name, so the window tells it: a script added to the page before its own
// says that the window reports, and once the file is saved (or could not be) the
// window calls the page's report function with one argument, `text`: the file's
// full path, or why it was not saved.
//
// Pure apart from looking at the folder; any thread.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace quillmere {

// Added to the page before its own scripts: the page then waits for a report.
inline constexpr const char* DOWNLOAD_REPORTS_SCRIPT = "window.quillmereWindowReportsDownloads = true;";
// Function bodies taking the argument `text`; a page without the function ignores them.
inline constexpr const char* DOWNLOAD_SAVED_CALL =
    "if (typeof window.quillmereDownloadSaved === 'function') window.quillmereDownloadSaved(text);";
inline constexpr const char* DOWNLOAD_FAILED_CALL =
    "if (typeof window.quillmereDownloadFailed === 'function') window.quillmereDownloadFailed(text);";

// The path for a download in `folder`: the name the page suggests reduced to a plain
// file name ("download" when nothing usable is left), with " (2)", " (3)", ... before
// the extension while that name is taken, so that an earlier export (another client's
// note of the same day) is never overwritten. A name that cannot be looked up is not
// free: throws DownloadFolderError.
std::filesystem::path unique_download_path(const std::filesystem::path& folder, const std::string& suggested_name);

// The download folder cannot be looked into: the system refused (file permissions, or
// on macOS the privacy setting for the Downloads folder), or it failed otherwise. The
// message names the folder.
class DownloadFolderError : public std::runtime_error {
public:
    DownloadFolderError(const std::filesystem::path& folder, std::error_code reason);
    // Refused, as opposed to failed.
    bool denied() const { return denied_; }

private:
    bool denied_;
};

}  // namespace quillmere
