// The download stream's memory against the size of the file. A loopback server
// generates bodies of the sizes asked for (several hundred MB by default); each is
// streamed through the real producer into a temporary data directory, and the
// process's peak resident set (getrusage ru_maxrss) is reported after each body.
// Memory that stays flat shows as a peak that does not follow the body size. The
// model load is left out (the stream is stopped at its loading event), so llama.cpp
// never enters the figures.
//
// Usage: bench_download [MiB ...]   (default: 64 256 768). Exit status 1 when a
// download fails, or when the peak grows by MAX_PEAK_GROWTH_MIB or more from the
// first body to the last (memory that follows the size of the file).
//
// Threading: the server answers on its own threads; the producer runs on main.
#include "host/log.h"
#include "model/model_download.h"
#include "model/model_manager.h"
#include "origin.h"

#include <httplib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace quillmere;
namespace fs = std::filesystem;

constexpr std::uint64_t MIB = 1048576;
constexpr std::size_t BLOCK = 64 * 1024;
constexpr double MAX_PEAK_GROWTH_MIB = 32.0;

double peak_rss_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#ifdef __APPLE__
    return static_cast<double>(usage.ru_maxrss) / MIB;  // bytes
#else
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB
#endif
}

struct Result {
    bool ok = false;
    int progress_events = 0;
    double seconds = 0;
    std::string failure;
};

// Streams one body through the producer up to its loading event.
Result download(const std::string& url) {
    Result result;
    const auto start = std::chrono::steady_clock::now();
    const auto producer = progress_stream(url, DOWNLOAD_TIMEOUTS);
    while (auto event = producer->next()) {
        if (event->contains("error")) {
            result.failure = (*event)["error"].get<std::string>();
            break;
        }
        if ((*event)["stage"] == "load") {
            result.ok = true;
            producer->stop();
            break;
        }
        if ((*event)["pct"].is_number_float()) ++result.progress_events;
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::uint64_t> sizes_mib;
    for (int i = 1; i < argc; ++i) sizes_mib.push_back(std::stoull(argv[i]));
    if (sizes_mib.empty()) sizes_mib = {64, 256, 768};

    const fs::path home = fs::temp_directory_path() / ("quillmere-bench-" + std::to_string(getpid()));
    fs::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    prepare_data_dir();
    init_model_state();

    // Each body is a GGUF file (the download checks it): its header, then one
    // block repeated as the data of its one tensor.
    std::string block(BLOCK, '\0');
    for (std::size_t i = 0; i < BLOCK; ++i) block[i] = static_cast<char>(i * 131 % 251);

    httplib::Server server;
    server.Get(R"(/body/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
        const std::uint64_t size = std::stoull(req.matches[1]) * MIB;
        const auto head = std::make_shared<const std::string>(testing::model_head(size));
        res.set_content_provider(static_cast<std::size_t>(size), "application/octet-stream",
                                 [&block, head](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     if (offset < head->size()) {
                                         return sink.write(head->data() + offset, std::min(length, head->size() - offset));
                                     }
                                     return sink.write(block.data(), std::min(length, BLOCK));
                                 });
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::printf("download stream: peak resident memory against body size (pieces of %zu bytes)\n",
                DOWNLOAD_PIECE_SIZE);
    std::printf("%-12s %-10s %-10s %-12s %s\n", "body MiB", "events", "seconds", "MiB/s", "peak RSS MiB");
    std::printf("%-12s %-10s %-10s %-12s %.1f\n", "(before)", "-", "-", "-", peak_rss_mib());
    int status = 0;
    double first_peak = 0;
    double last_peak = 0;
    for (const std::uint64_t mib : sizes_mib) {
        const Result result = download("http://127.0.0.1:" + std::to_string(port) + "/body/" + std::to_string(mib));
        std::error_code ignored;
        fs::remove(MODEL_PATH, ignored);
        if (!result.ok) {
            std::printf("%-12llu failed: %s\n", static_cast<unsigned long long>(mib), result.failure.c_str());
            status = 1;
            continue;
        }
        last_peak = peak_rss_mib();
        if (first_peak == 0) first_peak = last_peak;
        std::printf("%-12llu %-10d %-10.2f %-12.0f %.1f\n", static_cast<unsigned long long>(mib),
                    result.progress_events, result.seconds, static_cast<double>(mib) / result.seconds, last_peak);
    }
    const double growth = last_peak - first_peak;
    std::printf("peak growth from the first to the last body: %.1f MiB (limit %.0f MiB)\n", growth,
                MAX_PEAK_GROWTH_MIB);
    if (growth >= MAX_PEAK_GROWTH_MIB) status = 1;

    server.stop();
    serving.join();
    std::error_code ignored;
    fs::remove_all(home, ignored);
    return status;
}
