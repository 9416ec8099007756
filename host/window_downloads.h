// Where the window saves a file that its page downloads (the exported note): in the
// user's download folder, never over a file that is already there.
//
// Pure apart from looking at the folder; any thread.
#pragma once

#include <filesystem>
#include <string>

namespace quillmere {

// The path for a download in `folder`: the name the page suggests reduced to a plain
// file name ("download" when nothing usable is left), with " (2)", " (3)", ... before
// the extension while that name is taken, so that an earlier export (another client's
// note of the same day) is never overwritten.
std::filesystem::path unique_download_path(const std::filesystem::path& folder, const std::string& suggested_name);

}  // namespace quillmere
