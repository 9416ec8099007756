// Test support for real windows: an X server of the test's own (Xvfb) with a window
// manager (openbox), and the X tools that look at and act on windows through it
// (xdotool, xwininfo, xprop, wmctrl, ImageMagick's import). scripts/setup installs them.
//
// Threading: an XSession is made and destroyed on one thread; it sets DISPLAY in the
// test process's environment, which programs started afterwards inherit. The tool
// functions may be called from any thread.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace quillmere::testing {

class XSession {
public:
    // Starts Xvfb on a free display with a 1920x1200 screen, then openbox, and waits
    // until the window manager has taken the screen. Throws std::runtime_error with
    // the reason (a missing tool names scripts/setup).
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    const std::string& display() const { return display_; }

private:
    pid_t server_ = -1;
    pid_t window_manager_ = -1;
    std::string display_;
};

// Runs `command` through /bin/sh and returns its standard output; standard error is
// dropped. `status` receives the exit status when given.
std::string run_tool(const std::string& command, int* status = nullptr);

// The id of the visible top-level window whose title is exactly `title`, once it exists.
std::optional<std::string> wait_for_window(const std::string& title, std::chrono::milliseconds limit);

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};
WindowSize window_size(const std::string& id);
// Asks for a new size the way a user's drag does (a configure request that the window
// manager judges), then waits until the size has stopped changing.
WindowSize resize_window(const std::string& id, int width, int height);
// Asks the window manager to close the window, as its close button does.
void close_window(const std::string& id);
// Saves the window's picture as PNG at `file`; waits until it shows more than a few
// colours (the page has been drawn) or `limit` passes. Returns the number of colours.
int save_window_picture(const std::string& id, const std::filesystem::path& file, std::chrono::milliseconds limit);

// Processes whose parent is `parent`.
std::set<pid_t> child_processes(pid_t parent);
// The running processes whose executable is `executable`.
std::set<pid_t> processes_running(const std::filesystem::path& executable);
bool process_alive(pid_t pid);  // false for a zombie
// The blocked-signal mask of a process (SigBlk in /proc/<pid>/status).
unsigned long long blocked_signals(pid_t pid);
// The files mapped into a process (its loader, libraries and loaded modules).
std::set<std::string> mapped_files(pid_t pid);
std::filesystem::path process_executable(pid_t pid);

}  // namespace quillmere::testing
