// Start-up, run modes and the hard exit: the program's entry and its only way out.
//
// The module-wide values (`_base`, the packaged flag) are fixed during start-up on
// the main thread before any other thread exists, and only read afterwards.
#pragma once

#include <string>

namespace quillmere {

class App;

// Runs the start-up sequence and the run mode. Returns only when start-up fails
// before the exit handlers exist (the status to exit with); otherwise the
// process always ends in _hard_exit().
int run_program();

// Logs "shutdown: hard-exit" and ends the process at once with status 0.
[[noreturn]] void _hard_exit();

// Runs the HTTP service on 127.0.0.1:5001; blocks for the life of the process.
// Throws when the port cannot be taken.
void _run_server();

// For the thread that runs the GUI loop, whose toolkit starts helper programs
// (WebKit's processes): unblocks SIGTERM, SIGINT and SIGHUP in the calling thread, so
// that programs started from it begin with them unblocked. A signal that then lands
// on this thread, or on a thread it starts, is handed on to the thread that performs
// the hard exit.
void unblock_termination_signals_on_this_thread();

bool is_packaged();
const std::string& resource_base();  // `_base`

}  // namespace quillmere
