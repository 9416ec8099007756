// Stack traces for log entries of failures: the frames recorded at the calling
// thread's most recent throw (host/throw_trace.cpp), made readable.
#include "host/log.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include "host/throw_trace.h"

namespace {


// "binary(mangled+0x12) [0x...]" becomes "binary(demangled+0x12) [0x...]".
std::string readable_frame(const char* symbol) {
    std::string line = symbol;
    const auto open = line.find('(');
    const auto plus = line.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !demangled) return line;
    return line.substr(0, open + 1) + demangled.get() + line.substr(plus);
}

}  // namespace

namespace quillmere {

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
