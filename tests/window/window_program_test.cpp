// The installed program in packaged mode, end to end: installed into a temporary
// prefix, started with a temporary HOME on an X server of the test's own with a
// window manager. Its window, the page in it, its ends (closing the window, with and
// without work in it, the termination signals, no display at all), and the runtime
// it runs on.
#include "model/model_manager.h"
#include "support/program.h"
#include "support/tiny_gguf.h"
#include "x_session.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <thread>

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Program;
using testing::TempDir;
using testing::XSession;

constexpr unsigned long long TERMINATION_SIGNALS =
    (1ull << (SIGTERM - 1)) | (1ull << (SIGINT - 1)) | (1ull << (SIGHUP - 1));

class InstalledProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        install_dir_ = std::make_unique<TempDir>();
        const fs::path log = install_dir_->path() / "install.log";
        const std::string command = std::string("'") + QUILLMERE_CMAKE_COMMAND + "' --install '" +
                                    QUILLMERE_BUILD_DIR + "' --prefix '" + prefix().string() + "' > '" +
                                    log.string() + "' 2>&1";
        install_status_ = std::system(command.c_str());
        install_log_ = testing::read_text(log);
    }
    static void TearDownTestSuite() { install_dir_.reset(); }

    void SetUp() override {
        ASSERT_EQ(install_status_, 0) << install_log_;
        testing::require_port_free();
    }

    static fs::path prefix() { return install_dir_->path() / "prefix"; }
    static fs::path program_path() { return prefix() / "bin" / "quillmere"; }

    // A tiny model where the program looks for its model, so that it loads one.
    static void place_model(const fs::path& home) {
        const fs::path models = home / ".quillmere_app" / "models";
        fs::create_directories(models);
        TinyGgufOptions model;
        model.path = models / MODEL_FILENAME;
        write_tiny_gguf(model);
    }

    static pid_t pid_of_program() {
        const auto pids = testing::processes_running(program_path());
        return pids.size() == 1 ? *pids.begin() : -1;
    }

    // WebKit's helper processes: the children of the program that run WebKit's programs.
    static std::set<pid_t> web_helpers(pid_t program) {
        std::set<pid_t> helpers;
        for (pid_t child : testing::child_processes(program)) {
            if (testing::process_executable(child).filename().string().starts_with("WebKit")) helpers.insert(child);
        }
        return helpers;
    }

    static bool all_ended(const std::set<pid_t>& pids, std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (std::none_of(pids.begin(), pids.end(), testing::process_alive)) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    static bool wait_model_ready(Program& program) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            auto health = program.client().Get("/health");
            if (health && health->body.find("\"status\":\"ready\"") != std::string::npos) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    inline static std::unique_ptr<TempDir> install_dir_;
    inline static int install_status_ = -1;
    inline static std::string install_log_;
};

TEST_F(InstalledProgram, ShowsThePageInAWindowOfItsOwnAndEndsWhenTheWindowIsClosed) {
    XSession x;
    TempDir home;
    place_model(home.path());
    Program program(home.path(), program_path().string());
    const auto window = testing::wait_for_window("Quillmere", 30s);
    ASSERT_TRUE(window.has_value()) << program.stderr_text();

    // Start-up in packaged mode: the third entry says so, the resource directory follows.
    const auto messages = program.log_messages();
    ASSERT_GE(messages.size(), 5u);
    EXPECT_EQ(messages[0], std::string(60, '='));
    EXPECT_EQ(messages[2], "frozen=True | executable=" + program_path().string());
    EXPECT_EQ(messages[3], "frozen base (install prefix) = " + (prefix() / "share" / "quillmere").string());
    const auto launch = std::find_if(messages.begin() + 4, messages.end(), [](const std::string& m) {
        return m.starts_with("launching native window via ");
    });
    ASSERT_NE(launch, messages.end());
    EXPECT_TRUE(std::regex_match(*launch, std::regex(R"(launching native window via GTK 3\.\d+\.\d+ with WebKitGTK 2\.\d+\.\d+)")))
        << *launch;
    EXPECT_EQ(program.stdout_text().find("Running at"), std::string::npos);  // no banner in packaged mode

    // The window: title, size, and a minimum size that the window manager enforces.
    EXPECT_NE(testing::run_tool("xprop -id " + *window + " _NET_WM_NAME").find("= \"Quillmere\""), std::string::npos);
    EXPECT_EQ(testing::window_size(*window), (testing::WindowSize{1440, 920}));
    EXPECT_NE(testing::run_tool("xprop -id " + *window + " WM_NORMAL_HINTS").find("minimum size: 1100 by 700"),
              std::string::npos);
    EXPECT_EQ(testing::resize_window(*window, 1200, 800), (testing::WindowSize{1200, 800}));
    EXPECT_EQ(testing::resize_window(*window, 800, 500), (testing::WindowSize{1100, 700}));
    EXPECT_EQ(testing::resize_window(*window, 1440, 920), (testing::WindowSize{1440, 920}));

    // The page, once the model is ready, in a picture to look at.
    ASSERT_TRUE(wait_model_ready(program));
    std::this_thread::sleep_for(2s);  // the page polls /health; let it show the new state
    const fs::path picture = fs::path(QUILLMERE_BUILD_DIR) / "window-test" / "packaged-window.png";
    EXPECT_GT(testing::save_window_picture(*window, picture, 20s), 16) << "the window stayed blank: " << picture;

    testing::close_window(*window);
    EXPECT_EQ(program.wait_exit(), 0);
    EXPECT_EQ(program.log_messages().back(), "shutdown: hard-exit");
    const std::string out = program.stdout_text();
    EXPECT_TRUE(out.ends_with("\nshutdown: hard-exit\n")) << out;

    // The web view keeps nothing on disk: no WebKit data or cache under HOME.
    for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find("webkit"), std::string::npos) << entry.path();
        EXPECT_NE(name, "quillmere") << entry.path();
    }
}

TEST_F(InstalledProgram, ClosingAWindowWithWorkInItAsksFirstAndEndsOnlyOnConfirmation) {
    XSession x;
    TempDir home;
    Program program(home.path(), program_path().string());
    const auto window = testing::wait_for_window("Quillmere", 30s);
    ASSERT_TRUE(window.has_value()) << program.stderr_text();
    const fs::path pictures = fs::path(QUILLMERE_BUILD_DIR) / "window-test";
    ASSERT_GT(testing::save_window_picture(*window, pictures / "before-typing.png", 20s), 16) << "the page was not drawn";

    // Typing into the scratch notes, the biggest field on the left, is work to keep.
    testing::run_tool("xdotool windowactivate --sync " + *window + " mousemove --window " + *window +
                      " 280 600 click 1 sleep 0.3 type --delay 30 'Slept badly this week'");
    testing::close_window(*window);
    auto question = testing::wait_for_window("Close Quillmere\\?", 10s);
    ASSERT_TRUE(question.has_value()) << "closing a window with typed notes did not ask";
    testing::save_window_picture(*question, pictures / "close-question-installed.png", 5s);
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(program.running());
    EXPECT_TRUE(testing::wait_for_window("Quillmere", 0ms).has_value());

    // "Keep working", the default: the window stays, with what was typed.
    testing::run_tool("xdotool windowactivate --sync " + *question + " key Return");
    for (int i = 0; i < 50 && testing::wait_for_window("Close Quillmere\\?", 0ms); ++i) std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(testing::wait_for_window("Close Quillmere\\?", 0ms).has_value());
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(program.running());
    EXPECT_TRUE(testing::wait_for_window("Quillmere", 0ms).has_value());

    // "Close and discard" ends the program through the hard exit.
    testing::close_window(*window);
    question = testing::wait_for_window("Close Quillmere\\?", 10s);
    ASSERT_TRUE(question.has_value()) << "the second close did not ask";
    testing::run_tool("xdotool windowactivate --sync " + *question + " key alt+d");
    EXPECT_EQ(program.wait_exit(), 0);
    EXPECT_EQ(program.log_messages().back(), "shutdown: hard-exit");
}

TEST_F(InstalledProgram, RunsOnTheRuntimeInstalledWithItAndItsHelpersOnTheSystems) {
    // The program names its installed loader and search path, not the build tree's.
    const std::string runtime = (prefix() / "lib" / "quillmere").string();
    EXPECT_NE(testing::run_tool("readelf -l '" + program_path().string() + "'")
                  .find("[Requesting program interpreter: " + runtime + "/ld-linux-x86-64.so.2]"),
              std::string::npos);
    const std::string dynamic = testing::run_tool("readelf -d '" + program_path().string() + "'");
    EXPECT_NE(dynamic.find("(RPATH)              Library rpath: [" + runtime + "]"), std::string::npos) << dynamic;
    EXPECT_EQ(dynamic.find("RUNPATH"), std::string::npos) << dynamic;

    XSession x;
    TempDir home;
    place_model(home.path());
    Program program(home.path(), program_path().string());
    ASSERT_TRUE(testing::wait_for_window("Quillmere", 30s).has_value()) << program.stderr_text();
    ASSERT_TRUE(wait_model_ready(program)) << program.stderr_text();

    const pid_t pid = pid_of_program();
    ASSERT_GT(pid, 0);
    const auto files = testing::mapped_files(pid);
    const std::string build_runtime = std::string(QUILLMERE_SOURCE_DIR) + "/.deps/";
    EXPECT_TRUE(files.contains(runtime + "/ld-linux-x86-64.so.2"));
    EXPECT_TRUE(files.contains(runtime + "/libc.so.6"));
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const std::string& file) {
        return file.starts_with(runtime + "/ggml/backends0/libggml-cpu");
    })) << "the CPU backend was not loaded from the installed runtime";
    for (const auto& file : files) EXPECT_FALSE(file.starts_with(build_runtime)) << file;

    // WebKit's helpers run on the system's loader and C library and keep the
    // termination signals unblocked. A helper still starting blocks signals for a
    // moment of its own, so its mask is read once it has settled.
    const auto helpers = web_helpers(pid);
    EXPECT_GE(helpers.size(), 2u);  // the network process and the web process
    for (pid_t helper : helpers) {
        SCOPED_TRACE(testing::process_executable(helper).string());
        unsigned long long blocked = testing::blocked_signals(helper) & TERMINATION_SIGNALS;
        for (int i = 0; i < 50 && blocked != 0; ++i) {
            std::this_thread::sleep_for(100ms);
            blocked = testing::blocked_signals(helper) & TERMINATION_SIGNALS;
        }
        EXPECT_EQ(blocked, 0u);
        for (const auto& file : testing::mapped_files(helper)) {
            EXPECT_FALSE(file.starts_with(runtime)) << file;
            EXPECT_FALSE(file.starts_with(build_runtime)) << file;
        }
    }

    program.signal(SIGTERM);
    EXPECT_EQ(program.wait_exit(), 0);
    EXPECT_TRUE(all_ended(helpers, 10s));
}

TEST_F(InstalledProgram, EachTerminationSignalWhileTheWindowIsOpenEndsItThroughTheHardExit) {
    XSession x;
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal_number));
        TempDir home;
        Program program(home.path(), program_path().string());
        const auto window = testing::wait_for_window("Quillmere", 30s);
        ASSERT_TRUE(window.has_value()) << program.stderr_text();
        const auto helpers = web_helpers(pid_of_program());
        program.signal(signal_number);
        EXPECT_EQ(program.wait_exit(), 0);
        EXPECT_EQ(program.log_messages().back(), "shutdown: hard-exit");
        EXPECT_TRUE(program.stdout_text().ends_with("\nshutdown: hard-exit\n"));
        EXPECT_TRUE(all_ended(helpers, 10s)) << "WebKit's helpers outlived the program";
        ASSERT_FALSE(testing::wait_for_window("Quillmere", 0ms).has_value());
    }
}

TEST_F(InstalledProgram, WithoutADisplayTheFailureIsReportedAndTheHardExitFollows) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    TempDir home;
    Program program(home.path(), program_path().string());
    EXPECT_EQ(program.wait_exit(), 0);
    EXPECT_NE(program.stderr_text().find("cannot open a display"), std::string::npos) << program.stderr_text();
    const auto messages = program.log_messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.starts_with("launching native window via "); }));
    EXPECT_EQ(messages.back(), "shutdown: hard-exit");
}

}  // namespace
}  // namespace quillmere
