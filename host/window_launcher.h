// The native window launcher of packaged mode: the HTTP service moves to a server
// thread, the main thread waits briefly for it to answer, then opens the window on
// the service's address and runs the GUI loop.
//
// Threading: _launch_native_window() runs on the main thread only. probe_service()
// and wait_for_service() may run on any thread; they share no state.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace quillmere {

constexpr int READINESS_PROBES = 30;
constexpr std::chrono::milliseconds PROBE_PAUSE{100};  // after a failed probe

// One GET of `url` with 0.2 s to connect and 0.2 s for the answer. True when any
// HTTP answer arrives, whatever its status; the answer itself is not read.
bool probe_service(const std::string& url);

// Up to READINESS_PROBES calls of `probe`, with a call of `pause` after each one
// that fails; stops at the first success. True when a probe succeeded. Logs nothing.
bool wait_for_service(const std::function<bool()>& probe, const std::function<void()>& pause);

// Starts the server thread (`_run_server`), waits for /health, opens the window
// "Quillmere" on http://127.0.0.1:5001 and returns when it has been closed.
// Throws WindowError when the toolkit cannot start.
void _launch_native_window();

}  // namespace quillmere
