// Download destinations for the window. See host/window_downloads.h.
#include "host/window_downloads.h"

#include <stdexcept>

namespace quillmere {

namespace fs = std::filesystem;

namespace {

constexpr int MAX_NUMBERED_NAMES = 10000;

bool is_refusal(std::error_code reason) {
    return reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted;
}

std::string folder_error_text(const fs::path& folder, std::error_code reason) {
    if (is_refusal(reason)) return "Quillmere is not allowed to save in " + folder.string() + " (" + reason.message() + ")";
    return "Quillmere cannot look into " + folder.string() + " (" + reason.message() + ")";
}

// Only a name that is certainly absent is free. A lookup that the system refuses
// (a folder the user may not read, or one that the privacy settings keep closed)
// says nothing about the name, and saving there would fail anyway.
bool taken(const fs::path& folder, const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::none) throw DownloadFolderError(folder, error);
    return status.type() != fs::file_type::not_found;
}

}  // namespace

DownloadFolderError::DownloadFolderError(const fs::path& folder, std::error_code reason)
    : std::runtime_error(folder_error_text(folder, reason)), denied_(is_refusal(reason)) {}

fs::path unique_download_path(const fs::path& folder, const std::string& suggested_name) {
    // Only the last component counts: a suggestion never leads out of the folder.
    std::string name = suggested_name.substr(suggested_name.find_last_of("/\\") + 1);
    if (name.empty() || name == "." || name == "..") name = "download";
    const fs::path plain(name);
    if (!taken(folder, folder / plain)) return folder / plain;
    const std::string stem = plain.stem().string();
    const std::string extension = plain.extension().string();
    for (int number = 2; number <= MAX_NUMBERED_NAMES; ++number) {
        const fs::path numbered = folder / (stem + " (" + std::to_string(number) + ")" + extension);
        if (!taken(folder, numbered)) return numbered;
    }
    throw std::runtime_error("no free name for a download in " + folder.string());
}

}  // namespace quillmere
