// Test support for real windows: Xvfb, openbox and the X tools. See x_session.h.
#include "x_session.h"

#include <fcntl.h>
#include <signal.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quillmere::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Gives a test a private X display with a window manager, and the means to act on its windows and
// read process state from /proc. The session starts the server first, reads the display number it
// reports, publishes that in DISPLAY and only then starts the window manager, so the order
// matters. The window functions build shell commands for run_tool and parse the text that comes
// back, so they need DISPLAY to be set. The process functions read /proc afresh on each call and
// need no session.
const char* const TOOLS[] = {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "wmctrl", "import", "convert"};

struct PipeCloser {
    void operator()(FILE* pipe) const { pclose(pipe); }
};

// Starts `argv` with standard output and error discarded and `keep_fd` left open.
pid_t start_process(const std::vector<std::string>& argv, int keep_fd = -1) {
    // Everything the child needs is made before fork: the child only closes, copies
    // descriptors and execs.
    std::vector<char*> args;
    // The pointers refer to the strings in argv, which outlives both the fork and the exec.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
#ifdef __linux__
        // The X server and the window manager end with the test, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
        // A parent that died before prctl took effect would never trigger the death signal, so the
        // child compares its parent with the pid taken before the fork.
        if (getppid() != parent) _exit(1);
        const int null_fd = open("/dev/null", O_RDWR);
        dup2(null_fd, 0);
        dup2(null_fd, 1);
        dup2(null_fd, 2);
        // Copies of the test's other descriptors, including the read end of the number pipe, must
        // not stay open in a long-lived server.
        for (int fd = 3; fd < 1024; ++fd) {
            if (fd != keep_fd) close(fd);
        }
        execvp(args[0], args.data());
        // _exit skips the exit handlers and stream buffers copied from the test process.
        _exit(127);
    }
    return pid;
}

// Allows about two seconds (100 rounds of 20 ms) for SIGTERM, then kills. Either way the child is
// reaped, so no zombie stays behind.
void stop_process(pid_t pid) {
    // A failed fork leaves -1 here, and kill(-1) would signal every process the user may signal.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A file that cannot be opened gives an empty string, which process_alive takes to mean that the
// process is gone.
std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

XSession::XSession() {
    for (const char* tool : TOOLS) {
        int status = 0;
        run_tool(std::string("command -v ") + tool, &status);
        if (status != 0) {
            throw std::runtime_error(std::string(tool) + " is missing; scripts/setup installs the window tests' tools");
        }
    }
    // Xvfb picks a free display itself and writes its number to the descriptor given.
    int number_pipe[2];
    if (pipe(number_pipe) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    server_ = start_process({"Xvfb", "-displayfd", std::to_string(number_pipe[1]), "-screen", "0", "1920x1200x24",
                             "-nolisten", "tcp", "-noreset"},
                            number_pipe[1]);
    // While the parent held the write end, the read below would never see end of file if Xvfb
    // exited without writing a number.
    close(number_pipe[1]);
    std::string number;
    char c = 0;
    while (read(number_pipe[0], &c, 1) == 1 && c != '\n') number += c;
    close(number_pipe[0]);
    if (number.empty()) {
        stop_process(server_);
        throw std::runtime_error("Xvfb did not start");
    }
    display_ = ":" + number;
    // Must come before openbox and the tools start, since they inherit this environment.
    setenv("DISPLAY", display_.c_str(), 1);
    // GTK would prefer a Wayland compositor of the machine's session to our X server.
    unsetenv("WAYLAND_DISPLAY");

    window_manager_ = start_process({"openbox", "--sm-disable"});
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (run_tool("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) {
            // The destructor does not run when a constructor throws, so both processes are stopped
            // here.
            stop_process(window_manager_);
            stop_process(server_);
            throw std::runtime_error("openbox did not take the screen of " + display_);
        }
        std::this_thread::sleep_for(50ms);
    }
}

XSession::~XSession() {
    stop_process(window_manager_);
    stop_process(server_);
    unsetenv("DISPLAY");
}

std::string run_tool(const std::string& command, int* status) {
    std::unique_ptr<FILE, PipeCloser> pipe(popen((command + " 2>/dev/null").c_str(), "r"));
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    std::array<char, 4096> buffer;
    while (const size_t got = fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), got);
    // release() hands the pipe over so that PipeCloser does not close it a second time; it still
    // closes it if appending throws. A command ended by a signal reports -1.
    const int raw = pclose(pipe.release());
    if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

std::optional<std::string> wait_for_window(const std::string& title, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The search runs before the deadline is checked, so a limit of 0 ms still looks once.
    do {
        // The title is used as a regular expression, so callers escape special characters. The
        // anchors keep "Quillmere" from matching "Close Quillmere?".
        std::istringstream ids(run_tool("xdotool search --onlyvisible --name '^" + title + "$'"));
        std::string id;
        if (ids >> id) return id;
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

WindowSize window_size(const std::string& id) {
    const std::string info = run_tool("xwininfo -id " + id);
    std::smatch width;
    std::smatch height;
    // Stays 0 by 0 if the window is gone and xwininfo prints no size.
    WindowSize size;
    if (std::regex_search(info, width, std::regex(R"(Width: (\d+))"))) size.width = std::stoi(width[1]);
    if (std::regex_search(info, height, std::regex(R"(Height: (\d+))"))) size.height = std::stoi(height[1]);
    return size;
}

WindowSize resize_window(const std::string& id, int width, int height) {
    run_tool("xdotool windowsize " + id + " " + std::to_string(width) + " " + std::to_string(height));
    WindowSize last = window_size(id);
    // Three equal readings in a row count as settled, so the quickest return takes about 300 ms.
    // Any change resets the count, and 50 rounds bound the wait. The result may differ from the
    // request: 800 by 500 comes back as 1100 by 700 when that is the window's minimum.
    for (int stable = 0, round = 0; stable < 3 && round < 50; ++round) {
        std::this_thread::sleep_for(100ms);
        const WindowSize now = window_size(id);
        stable = now == last ? stable + 1 : 0;
        last = now;
    }
    return last;
}

void close_window(const std::string& id) { run_tool("wmctrl -i -c " + id); }

int save_window_picture(const std::string& id, const fs::path& file, std::chrono::milliseconds limit) {
    fs::create_directories(file.parent_path());
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int colours = 0;
    do {
        run_tool("import -window " + id + " '" + file.string() + "'");
        const std::string count = run_tool("convert '" + file.string() + "' -format %k info:");
        colours = count.empty() ? 0 : std::atoi(count.c_str());
        // At least 17 colours are needed to stop early; at the limit the last count is returned,
        // however low.
        if (colours > 16) break;
        std::this_thread::sleep_for(250ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return colours;
}

std::set<pid_t> child_processes(pid_t parent) {
    std::set<pid_t> children;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = read_file(entry.path() / "stat");
        // pid (comm) state ppid ...; comm may hold spaces, so read after the last ')'.
        const auto close_paren = stat.rfind(')');
        if (close_paren == std::string::npos) continue;
        // For "42 (a) b) S 7" this leaves " S 7", giving state S and parent 7.
        std::istringstream rest(stat.substr(close_paren + 1));
        char state = 0;
        pid_t ppid = 0;
        if (rest >> state >> ppid && ppid == parent) children.insert(std::stoi(name));
    }
    return children;
}

std::set<pid_t> processes_running(const fs::path& executable) {
    std::set<pid_t> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code link_error;
        // The link must equal the given path exactly. A process that vanishes meanwhile yields an
        // empty path and is skipped.
        if (fs::read_symlink(entry.path() / "exe", link_error) == executable && process_alive(std::stoi(name))) {
            found.insert(std::stoi(name));
        }
    }
    return found;
}

bool process_alive(pid_t pid) {
    const std::string status = read_file("/proc/" + std::to_string(pid) + "/status");
    if (status.empty()) return false;
    return status.find("State:\tZ") == std::string::npos && status.find("State:\tX") == std::string::npos;
}

unsigned long long blocked_signals(pid_t pid) {
    const std::string status = read_file("/proc/" + std::to_string(pid) + "/status");
    std::smatch mask;
    // An unreadable mask counts as everything blocked, so a vanished process cannot pass a check
    // that signals are unblocked.
    if (!std::regex_search(status, mask, std::regex(R"(SigBlk:\s*([0-9a-fA-F]+))"))) return ~0ull;
    // Signal n is bit n - 1: a mask of 4001 means SIGHUP (1) and SIGTERM (15) are blocked.
    return std::stoull(mask[1], nullptr, 16);
}

std::set<std::string> mapped_files(pid_t pid) {
    std::set<std::string> files;
    std::istringstream maps(read_file("/proc/" + std::to_string(pid) + "/maps"));
    std::string line;
    while (std::getline(maps, line)) {
        // Anonymous memory and entries such as [heap] have no slash and are skipped. A file mapped
        // in several segments appears once in the set.
        const auto slash = line.find('/');
        if (slash != std::string::npos) files.insert(line.substr(slash));
    }
    return files;
}

fs::path process_executable(pid_t pid) {
    std::error_code error;
    // Gives an empty path if the link cannot be read.
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
}

}  // namespace quillmere::testing
