// The application log and the per-user data directory.
//
// Every entry is appended by opening the file, writing and closing it, so that
// nothing is lost when the hard exit cuts the process off. The log lock
// serialises whole calls (file append and echo), so entries from different
// threads never interleave and the echoes come in the same order. No other lock
// is taken while it is held.
//
// The log is bounded while the program runs too: an entry that finds the file
// grown past twice the start-up limit deletes it, under the log lock, and begins
// a new one. A run whose requests keep failing therefore cannot fill the disk.
#include "host/log.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace quillmere {
namespace {

constexpr std::uintmax_t LOG_SIZE_LIMIT = 1'000'000;
// While the program runs the bound is twice the start-up limit, so a log that
// start-up kept (at or under the limit) keeps its start-up entries and the run's
// first ones; only a run that writes a further megabyte begins a new file.
constexpr std::uintmax_t LOG_RUNNING_LIMIT = 2 * LOG_SIZE_LIMIT;

std::string g_log_dir;
std::string g_log_path;
std::mutex g_log_lock;  // guards whole calls of log(): the append and the echo

std::string home_directory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    throw std::runtime_error("cannot determine the home directory");
}

std::string timestamp_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
    return buffer;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

const std::string& log_dir() { return g_log_dir; }
const std::string& log_path() { return g_log_path; }

void prepare_data_dir() {
    const std::filesystem::path dir = std::filesystem::path(home_directory()) / ".quillmere_app";
    g_log_dir = dir.string();
    g_log_path = (dir / "app.log").string();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) throw std::runtime_error("cannot create the data directory " + g_log_dir + ": " + error.message());
    if (!std::filesystem::is_directory(dir, error)) {
        throw std::runtime_error("cannot create the data directory " + g_log_dir + ": not a directory");
    }
}

void trim_log() {
    std::error_code error;
    const auto size = std::filesystem::file_size(g_log_path, error);
    if (!error && size > LOG_SIZE_LIMIT) std::filesystem::remove(g_log_path, error);
}

void log(const std::string& msg) {
    try {
        std::lock_guard lock(g_log_lock);
        const std::string entry = "[" + timestamp_now() + "] " + msg + "\n";
        std::unique_ptr<std::FILE, FileCloser> file{std::fopen(g_log_path.c_str(), "ab")};
        if (file && std::fseek(file.get(), 0, SEEK_END) == 0 && std::ftell(file.get()) > static_cast<long>(LOG_RUNNING_LIMIT)) {
            file.reset();
            std::error_code error;
            std::filesystem::remove(g_log_path, error);
            file.reset(std::fopen(g_log_path.c_str(), "ab"));
        }
        if (file) std::fwrite(entry.data(), 1, entry.size(), file.get());
        std::fwrite(msg.data(), 1, msg.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    } catch (...) {
        // Logging is best effort: nothing reaches the caller.
    }
}

}  // namespace quillmere
