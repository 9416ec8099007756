// Start-up, run modes and the hard exit.
//
// The start-up sequence runs on the main thread in a fixed order. From step 3 on,
// SIGTERM, SIGINT and SIGHUP are blocked in the program's threads and awaited by one
// thread of their own, which performs the hard exit: the exit takes the log lock
// and writes a file, so it never runs inside an asynchronous signal handler.
// Libraries may run threads that lack the block (WebKit's JavaScript engine starts
// one as it is loaded, before main), and in packaged mode the GUI thread gives the
// block up (WebKit's helper programs, started from it, must not inherit it). A
// signal that lands on such a thread meets a handler that only hands it on to the
// waiting thread.
#include "host/startup.h"

#include "host/build_info.h"
#include "host/log.h"
#include "host/packaging.h"
#include "host/routes.h"
#include "host/window.h"
#include "host/window_launcher.h"
#include "service/http.h"

#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

namespace quillmere {
namespace {

constexpr const char* SERVICE_HOST = "127.0.0.1";
constexpr int SERVICE_PORT = 5001;

bool g_packaged = false;
std::optional<PackagedLayout> g_layout;  // the installed layout in packaged mode
std::string g_base;        // `_base`
std::unique_ptr<App> app;  // created at step 5; never destroyed

// The thread that awaits the termination signals and the signals it awaits; set at
// step 3, before the program starts threads of its own, and only read afterwards.
pthread_t g_signal_waiter;
sigset_t g_awaited_signals;
bool g_have_signal_waiter = false;

// Runs inside an asynchronous signal handler: only hands the signal on.
void forward_to_signal_waiter(int signal_number) {
    const int saved_errno = errno;
    pthread_kill(g_signal_waiter, signal_number);
    errno = saved_errno;
}

void write_startup_entries() {
    log(std::string(60, '='));
    log("Quillmere starting | " + std::string(runtime_key()) + "=" + runtime_version() +
        " | platform=" + platform_name());
    log(std::string("frozen=") + (g_packaged ? "True" : "False") + " | executable=" + executable_path());
}

// Blocks the three termination signals (threads started later inherit the
// block), starts the thread that waits for them, and gives them a handler that
// hands them on to it from any thread without the block.
void install_exit_handlers() {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, signal_number);
        if (pthread_sigmask(SIG_BLOCK, &one, nullptr) == 0) sigaddset(&blocked, signal_number);
    }
    try {
        std::thread waiter([blocked] {
            int received = 0;
            while (sigwait(&blocked, &received) != 0) {
            }
            _hard_exit();
        });
        g_signal_waiter = waiter.native_handle();
        g_awaited_signals = blocked;
        g_have_signal_waiter = true;
        waiter.detach();
    } catch (...) {
        // Without the waiting thread the signals would stay blocked: give them back their default action.
        pthread_sigmask(SIG_UNBLOCK, &blocked, nullptr);
        return;
    }
    struct sigaction forward {};
    forward.sa_handler = forward_to_signal_waiter;
    sigemptyset(&forward.sa_mask);
    forward.sa_flags = SA_RESTART;
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        if (sigismember(&blocked, signal_number) == 1) sigaction(signal_number, &forward, nullptr);
    }
}

// Raises the soft limit on open descriptors to the hard limit, as servers do: a
// macOS application starts with a soft limit of 256, which a few hundred idle
// connections would use up, and every connection takes one. macOS refuses a soft
// limit above OPEN_MAX whatever the hard limit says; a refusal leaves the limit as
// it was.
void raise_descriptor_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    const rlim_t soft = limit.rlim_cur;
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) == 0) return;
#ifdef OPEN_MAX
    if (limit.rlim_max > static_cast<rlim_t>(OPEN_MAX) && soft < static_cast<rlim_t>(OPEN_MAX)) {
        limit.rlim_cur = OPEN_MAX;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
#else
    (void)soft;
#endif
}

void print_banner() {
    const std::string rule(38, '=');
    std::cout << "\n" << rule << "\n  Quillmere\n  Running at http://localhost:5001\n  Press Ctrl+C to stop\n"
              << rule << "\n\n" << std::flush;
}

void main_flow() {
    // Step 4: the resource base directory.
    if (g_packaged) {
        g_base = g_layout->resource_dir.string();
        log("frozen base (" + g_layout->source + ") = " + g_base);
    } else {
        g_base = std::filesystem::path(executable_path()).parent_path().string();
    }
    // Step 5: the HTTP application.
    app = std::make_unique<App>((std::filesystem::path(g_base) / "templates").string(),
                                (std::filesystem::path(g_base) / "static").string());
    // Steps 6 and 7: the model manager sets its constants and state and starts its preload.
    setup_model_manager();
    // Step 8.
    register_routes(*app);
    // Step 9: the run mode.
    if (g_packaged) {
        log("launching native window via " + window_toolkit());
        _launch_native_window();
        return;
    }
    print_banner();
    _run_server();
}

}  // namespace

bool is_packaged() { return g_packaged; }
const std::string& resource_base() { return g_base; }

void _hard_exit() {
    log("shutdown: hard-exit");
    _exit(0);
}

void unblock_termination_signals_on_this_thread() {
    if (g_have_signal_waiter) pthread_sigmask(SIG_UNBLOCK, &g_awaited_signals, nullptr);
}

void _run_server() { app->run(SERVICE_HOST, SERVICE_PORT); }

int run_program() {
    // Output into a pipe whose reader has gone must not end the program: such a
    // write then fails with EPIPE, and the log's echo, the banner and the reports
    // on standard error are all best effort.
    signal(SIGPIPE, SIG_IGN);
    raise_descriptor_limit();
    // The packaged flag is fixed before start-up begins.
    g_layout = find_packaged_layout(executable_path(), this_os());
    g_packaged = g_layout.has_value();
    try {
        prepare_data_dir();
    } catch (const std::exception& failure) {
        std::cerr << "Quillmere cannot start: " << failure.what() << std::endl;
        return 1;
    }
    trim_log();
    write_startup_entries();
    install_exit_handlers();
    try {
        main_flow();
    } catch (const std::exception& failure) {
        std::cerr << "Quillmere stopped: " << failure.what() << std::endl;
    } catch (...) {
        std::cerr << "Quillmere stopped after an unknown failure" << std::endl;
    }
    _hard_exit();
}

}  // namespace quillmere
