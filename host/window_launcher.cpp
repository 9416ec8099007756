// The native window launcher: server thread, readiness wait, window.
//
// The server thread is detached and never joined; the hard exit cuts it off. The
// readiness probe is an ordinary HTTP request made with libcurl on the calling
// thread, so the launcher shares no state with the service.
#include "host/window_launcher.h"

#include "host/startup.h"
#include "host/window.h"
#include "model/model_download.h"

#include <curl/curl.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

namespace quillmere {
namespace {

constexpr const char* PROBE_URL = "http://127.0.0.1:5001/health";
constexpr long PROBE_CONNECT_MS = 200;
constexpr long PROBE_ANSWER_MS = 200;

constexpr const char* WINDOW_TITLE = "Quillmere";
constexpr const char* WINDOW_ADDRESS = "http://127.0.0.1:5001";
constexpr int WINDOW_WIDTH = 1440;
constexpr int WINDOW_HEIGHT = 920;
constexpr int WINDOW_MIN_WIDTH = 1100;
constexpr int WINDOW_MIN_HEIGHT = 700;

struct CurlEasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlEasyPtr = std::unique_ptr<CURL, CurlEasyDeleter>;

// The answer is not looked at: the first piece of a body ends the transfer.
size_t stop_at_body(char*, size_t, size_t, void*) { return 0; }

void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void run_server_thread() {
    try {
        _run_server();
    } catch (const std::exception& failure) {
        std::cerr << "Quillmere's service stopped: " << failure.what() << std::endl;
    } catch (...) {
        std::cerr << "Quillmere's service stopped after an unknown failure" << std::endl;
    }
}

}  // namespace

bool probe_service(const std::string& url) {
    init_curl_once();
    CurlEasyPtr curl(curl_easy_init());
    if (!curl) return false;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // A proxy from the environment must never stand between the window and the local service.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, PROBE_CONNECT_MS);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, PROBE_CONNECT_MS + PROBE_ANSWER_MS);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, stop_at_body);
    curl_easy_perform(curl.get());
    // A status line has arrived whenever the response code is set, even when the
    // transfer then ended early (our own stop at the body, or a time-out in it).
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return status > 0;
}

bool wait_for_service(const std::function<bool()>& probe, const std::function<void()>& pause) {
    for (int attempt = 0; attempt < READINESS_PROBES; ++attempt) {
        if (probe()) return true;
        pause();
    }
    return false;
}

void _launch_native_window() {
    std::thread(run_server_thread).detach();
    wait_for_service([] { return probe_service(PROBE_URL); }, [] { std::this_thread::sleep_for(PROBE_PAUSE); });
    // WebKit starts its helper programs from the GUI thread; they must not inherit
    // the blocked termination signals. The server thread above keeps the block.
    unblock_termination_signals_on_this_thread();
    run_window({WINDOW_TITLE, WINDOW_ADDRESS, WINDOW_WIDTH, WINDOW_HEIGHT, WINDOW_MIN_WIDTH, WINDOW_MIN_HEIGHT,
                model_download_running});
}

}  // namespace quillmere
