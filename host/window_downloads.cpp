// Download destinations for the window. See host/window_downloads.h.
#include "host/window_downloads.h"

#include <stdexcept>

namespace quillmere {

namespace fs = std::filesystem;

namespace {

constexpr int MAX_NUMBERED_NAMES = 10000;

bool taken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

fs::path unique_download_path(const fs::path& folder, const std::string& suggested_name) {
    // Only the last component counts: a suggestion never leads out of the folder.
    std::string name = suggested_name.substr(suggested_name.find_last_of("/\\") + 1);
    if (name.empty() || name == "." || name == "..") name = "download";
    const fs::path plain(name);
    if (!taken(folder / plain)) return folder / plain;
    const std::string stem = plain.stem().string();
    const std::string extension = plain.extension().string();
    for (int number = 2; number <= MAX_NUMBERED_NAMES; ++number) {
        const fs::path numbered = folder / (stem + " (" + std::to_string(number) + ")" + extension);
        if (!taken(numbered)) return numbered;
    }
    throw std::runtime_error("no free name for a download in " + folder.string());
}

}  // namespace quillmere
