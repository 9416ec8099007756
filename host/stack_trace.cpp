// Stack traces for log entries of failures: the frames recorded at the calling
// thread's most recent throw (host/throw_trace.cpp), made readable.
#include "host/log.h"
#include "host/throw_trace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace quillmere {
namespace {

// The frame with the name that runs from `begin` to `end` demangled, or as it is
// when that is no C++ name.
std::string demangle_part(const std::string& frame, std::size_t begin, std::size_t end) {
    if (end <= begin) return frame;
    const std::string mangled = frame.substr(begin, end - begin);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !demangled) return frame;
    return frame.substr(0, begin) + demangled.get() + frame.substr(end);
}

}  // namespace

// glibc writes "binary(name+0x12) [0x...]"; macOS writes
// "3   binary   0x0000000100003f2c name + 44".
std::string readable_frame(const std::string& frame) {
    if (frame.ends_with("]")) {
        const auto open = frame.find('(');
        const auto plus = frame.find('+', open);
        if (open == std::string::npos || plus == std::string::npos) return frame;
        return demangle_part(frame, open + 1, plus);
    }
    const auto offset = frame.rfind(" + ");
    if (offset == std::string::npos || offset == 0) return frame;
    const auto space = frame.rfind(' ', offset - 1);
    return space == std::string::npos ? frame : demangle_part(frame, space + 1, offset);
}

std::string with_stack_trace(const std::string& message) {
    std::string text = message + "\nStack trace (innermost first):";
    std::array<void*, THROW_TRACE_FRAMES> frames{};
    const int count = last_throw_trace(frames.data());
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    // Frame 0 is the throw wrapper itself.
    for (int i = 1; i < count; ++i) {
        text += "\n  ";
        text += symbols ? readable_frame(symbols.get()[i]) : "?";
    }
    if (count <= 1) text += "\n  (no trace recorded)";
    return text;
}

}  // namespace quillmere
