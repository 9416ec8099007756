// The call stack at each thread's most recent throw. The C++ runtime's throw
// entry point is wrapped so that a handler catching a failure can log where it
// was raised, not where it was caught. Thread-safe: the record is thread-local.
#pragma once

#include <string>

namespace quillmere {

constexpr int THROW_TRACE_FRAMES = 48;

// Copies the frames of the calling thread's most recent throw into `frames`
// (room for THROW_TRACE_FRAMES); returns how many there are.
int last_throw_trace(void** frames);

// One line of backtrace_symbols(), in glibc's form or macOS's, with its C++ name
// demangled; a line without one comes back as it is.
std::string readable_frame(const std::string& frame);

}  // namespace quillmere
