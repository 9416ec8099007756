// Packaged mode: whether the program runs from an installed layout, where that
// layout keeps the user-interface resources and, on Linux, the private llama.cpp
// runtime installed with the program.
//
// Installed layouts:
//   Linux  <prefix>/bin/quillmere, resources in <prefix>/share/quillmere/ (templates/,
//          static/), the private runtime (when the build used one) in <prefix>/lib/quillmere/
//   macOS  Quillmere.app/Contents/MacOS/<program>, resources in Contents/Resources/
// Anything else is development mode.
//
// Pure functions of the executable's path and the files beside it; any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quillmere {

enum class Os { Linux, MacOS };

struct PackagedLayout {
    std::filesystem::path resource_dir;  // `_base` in packaged mode
    std::string source;                  // the label of the "frozen base ({source}) = {path}" entry
    std::filesystem::path runtime_dir;   // <prefix>/lib/quillmere, or empty when none was installed
};

// The operating system this program was built for.
Os this_os();

// The installed layout around `executable` (the full path of the running program),
// or nothing in development mode. A layout counts only when its resource folder
// holds templates/.
std::optional<PackagedLayout> find_packaged_layout(const std::filesystem::path& executable, Os os);

// Where ggml's CPU backends lie when the running program is installed together with
// its private runtime: <prefix>/lib/quillmere/ggml/backends0. Nothing otherwise.
std::optional<std::filesystem::path> installed_backend_dir();

}  // namespace quillmere
