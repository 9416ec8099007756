// Packaged mode: whether the program runs from an installed layout, where that
// layout keeps the user-interface resources and the ggml backends installed with
// the program.
//
// Installed layouts:
//   Linux  <prefix>/bin/quillmere, resources in <prefix>/share/quillmere/ (templates/,
//          static/), the private runtime (when the build used one) in <prefix>/lib/quillmere/
//          with its backends in ggml/backends0/
//   macOS  Quillmere.app/Contents/MacOS/<program>, resources in Contents/Resources/,
//          the bundled libraries and ggml's backends (libggml-cpu-*.so, ...) in
//          Contents/Frameworks/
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
    std::filesystem::path backend_dir;   // ggml's backends installed with the program, or empty
};

// The operating system this program was built for.
Os this_os();

// The installed layout around `executable` (the full path of the running program),
// or nothing in development mode. A layout counts only when its resource folder
// holds templates/.
std::optional<PackagedLayout> find_packaged_layout(const std::filesystem::path& executable, Os os);

// Where ggml's backends lie when the running program was installed together with
// them (the private runtime on Linux, the libraries bundled into Quillmere.app).
// Nothing otherwise: then ggml finds its own.
std::optional<std::filesystem::path> installed_backend_dir();

}  // namespace quillmere
