// Start-up, run modes and the hard exit.
//
// The start-up sequence runs on the main thread in a fixed order. From step 3 on,
// SIGTERM, SIGINT and SIGHUP are blocked in every thread and awaited by one
// thread of their own, which performs the hard exit: the exit takes the log lock
// and writes a file, so it never runs inside an asynchronous signal handler.
#include "host/startup.h"

#include "host/build_info.h"
#include "host/log.h"
#include "host/routes.h"
#include "service/http.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

namespace quillmere {
namespace {

constexpr const char* SERVICE_HOST = "127.0.0.1";
constexpr int SERVICE_PORT = 5001;

bool g_packaged = false;
std::string g_base;        // `_base`
std::unique_ptr<App> app;  // created at step 5; never destroyed

void write_startup_entries() {
    log(std::string(60, '='));
    log("Quillmere starting | " + std::string(runtime_key()) + "=" + runtime_version() +
        " | platform=" + platform_name());
    log(std::string("frozen=") + (g_packaged ? "True" : "False") + " | executable=" + executable_path());
}

// Blocks the three termination signals (threads started later inherit the
// block) and starts the thread that waits for them.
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
        std::thread([blocked] {
            int received = 0;
            while (sigwait(&blocked, &received) != 0) {
            }
            _hard_exit();
        }).detach();
    } catch (...) {
        // Without the waiting thread the signals would stay blocked: give them back their default action.
        pthread_sigmask(SIG_UNBLOCK, &blocked, nullptr);
    }
}

void print_banner() {
    const std::string rule(38, '=');
    std::cout << "\n" << rule << "\n  Quillmere\n  Running at http://localhost:5001\n  Press Ctrl+C to stop\n"
              << rule << "\n\n" << std::flush;
}

void main_flow() {
    // Step 4: the resource base directory.
    g_base = std::filesystem::path(executable_path()).parent_path().string();
    // Step 5: the HTTP application.
    app = std::make_unique<App>((std::filesystem::path(g_base) / "templates").string(),
                                (std::filesystem::path(g_base) / "static").string());
    // Steps 6 and 7: the model manager sets its constants and state and starts its preload.
    setup_model_manager();
    // Step 8.
    register_routes(*app);
    // Step 9: development mode.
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

void _run_server() { app->run(SERVICE_HOST, SERVICE_PORT); }

int run_program() {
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
