// Build and platform facts for the start-up entry and the diagnostics report.
#include "host/build_info.h"

#include <curl/curlver.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <filesystem>

#include "service/http_info.h"

#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

namespace quillmere {
namespace {

// Builds the text that tells which toolchain, libraries and host the program runs on, and finds
// its name for the platform and its own path. The compiler and language standard are fixed at
// compile time and lead the full text, whose first word then serves as the bare version. Host
// facts are asked of the system afresh on each call, with no state kept, and a failed query
// shortens or replaces the result instead of throwing.
std::string compiler_text() {
#if defined(__clang__)
    return std::string(__clang_version__) + " (Clang)";
#elif defined(__GNUC__)
    return std::to_string(__GNUC__) + "." + std::to_string(__GNUC_MINOR__) + "." +
           std::to_string(__GNUC_PATCHLEVEL__) + " (GCC)";
#else
    return "unknown-compiler";
#endif
}

std::string cxx_standard() {
    switch (__cplusplus) {
        case 202002L: return "C++20";
        case 202302L: return "C++23";
        default: return "C++ " + std::to_string(__cplusplus);
    }
}

}  // namespace

const char* runtime_key() { return "cxx"; }

std::string runtime_version_text() {
    std::string text = compiler_text() + ", " + cxx_standard();
#ifdef QUILLMERE_LLAMA_VERSION
    // Joined as adjacent literals, so the macro must expand to a quoted string.
    text += "\nllama.cpp " QUILLMERE_LLAMA_VERSION;
#endif
    text += "\ncpp-httplib " + http_library_version();
    text += ", nlohmann-json " + std::to_string(NLOHMANN_JSON_VERSION_MAJOR) + "." +
            std::to_string(NLOHMANN_JSON_VERSION_MINOR) + "." + std::to_string(NLOHMANN_JSON_VERSION_PATCH);
    text += ", libcurl " LIBCURL_VERSION;
    // Asked of the linked library at run time, whereas the libcurl version above is the one in the
    // headers compiled against.
    text += std::string(", libzip ") + zip_libzip_version();
    utsname host{};
    if (uname(&host) == 0) {
        text += std::string("\nrunning on ") + host.sysname + " " + host.release + " " + host.machine;
    }
    return text;
}

std::string runtime_version() {
    const std::string text = runtime_version_text();
    // Cuts at the first space or line feed: "13.2.0 (GCC), C++20" gives "13.2.0", so the compiler
    // version must stay first.
    return text.substr(0, text.find_first_of(" \n"));
}

std::string platform_name() {
    utsname host{};
    if (uname(&host) != 0) return "unknown";
    std::string name = host.sysname;
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string executable_path() {
#ifdef __APPLE__
    char buffer[PATH_MAX];
    uint32_t size = sizeof buffer;
    // Nonzero means the path does not fit the buffer; the caller then gets an empty string.
    if (_NSGetExecutablePath(buffer, &size) != 0) return {};
    std::error_code error;
    const auto real = std::filesystem::canonical(buffer, error);
    // The path reported by the loader may hold symbolic links; if resolving them fails, it is
    // returned as it stands.
    return error ? std::string(buffer) : real.string();
#else
    std::error_code error;
    // On Linux this link points to the running executable; a failed read gives an empty string.
    const auto real = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : real.string();
#endif
}

}  // namespace quillmere
