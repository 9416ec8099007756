// Packaged-mode detection from the executable's place in an installed layout.
// Pure; any thread.
#include "host/packaging.h"

#include "host/build_info.h"

namespace quillmere {

namespace fs = std::filesystem;

namespace {

// Serves as the required executable name on Linux and as the folder name under share/ and lib/, so
// all three must change together.
constexpr const char* PROGRAM_NAME = "quillmere";
constexpr const char* LINUX_SOURCE = "install prefix";
constexpr const char* MACOS_SOURCE = "app bundle";

// A missing or unreadable path gives false instead of an exception, which matters because
// run_program() detects the layout outside its try blocks.
bool is_dir(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Whether `folder` holds one of ggml's CPU backends (libggml-cpu.so, libggml-cpu-<variant>.so).
bool holds_cpu_backend(const fs::path& folder) {
    std::error_code error;
    // A folder that cannot be opened sets the error and skips the loop, so it counts as holding no
    // backend.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("libggml-cpu") && name.ends_with(".so")) return true;
    }
    return false;
}

// <prefix>/bin/quillmere with <prefix>/share/quillmere/templates.
std::optional<PackagedLayout> find_linux_layout(const fs::path& executable) {
    const fs::path bin = executable.parent_path();
    // For /opt/q/bin/quillmere, bin is /opt/q/bin and the prefix becomes /opt/q.
    if (executable.filename() != PROGRAM_NAME || bin.filename() != "bin") return std::nullopt;
    const fs::path prefix = bin.parent_path();
    PackagedLayout layout;
    layout.resource_dir = prefix / "share" / PROGRAM_NAME;
    layout.source = LINUX_SOURCE;
    if (!is_dir(layout.resource_dir / "templates")) return std::nullopt;
    const fs::path backends = prefix / "lib" / PROGRAM_NAME / "ggml" / "backends0";
    // Without this folder the layout still counts; the empty path makes installed_backend_dir()
    // return nothing.
    if (is_dir(backends)) layout.backend_dir = backends;
    return layout;
}

// <name>.app/Contents/MacOS/<program> with <name>.app/Contents/Resources/templates.
std::optional<PackagedLayout> find_macos_layout(const fs::path& executable) {
    const fs::path macos = executable.parent_path();
    const fs::path contents = macos.parent_path();
    // The program's own file name is not compared here, unlike on Linux.
    if (macos.filename() != "MacOS" || contents.filename() != "Contents" ||
        contents.parent_path().extension() != ".app") {
        return std::nullopt;
    }
    PackagedLayout layout;
    layout.resource_dir = contents / "Resources";
    layout.source = MACOS_SOURCE;
    if (!is_dir(layout.resource_dir / "templates")) return std::nullopt;
    // Frameworks also holds other bundled libraries, so its existence alone does not show that
    // backends were installed.
    if (holds_cpu_backend(contents / "Frameworks")) layout.backend_dir = contents / "Frameworks";
    return layout;
}

}  // namespace

Os this_os() {
#ifdef __APPLE__
    return Os::MacOS;
#else
    return Os::Linux;
#endif
}

std::optional<PackagedLayout> find_packaged_layout(const fs::path& executable, Os os) {
    if (!executable.is_absolute()) return std::nullopt;
    // Resolves "." and ".." in the text alone, since the finders compare parent folder names;
    // symbolic links are not followed.
    const fs::path clean = executable.lexically_normal();
    return os == Os::MacOS ? find_macos_layout(clean) : find_linux_layout(clean);
}

std::optional<fs::path> installed_backend_dir() {
    // Detects the layout afresh on each call, so it does not depend on start-up having run.
    const auto layout = find_packaged_layout(executable_path(), this_os());
    if (!layout || layout->backend_dir.empty()) return std::nullopt;
    return layout->backend_dir;
}

}  // namespace quillmere
