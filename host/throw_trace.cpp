// Records the call stack at every throw; see throw_trace.h. This file must not
// include <cxxabi.h>, whose declaration of __cxa_throw differs in attributes.
#include "host/throw_trace.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <typeinfo>

namespace {

thread_local std::array<void*, quillmere::THROW_TRACE_FRAMES> t_frames;
thread_local int t_frame_count = 0;

using CxaThrow = void (*)(void*, std::type_info*, void (*)(void*));

}  // namespace

extern "C" [[noreturn]] void __cxa_throw(void* object, std::type_info* type, void (*destructor)(void*)) {
    t_frame_count = backtrace(t_frames.data(), quillmere::THROW_TRACE_FRAMES);
    static const auto real_throw = reinterpret_cast<CxaThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
    if (!real_throw) std::abort();
    real_throw(object, type, destructor);
    __builtin_unreachable();
}

namespace quillmere {

int last_throw_trace(void** frames) {
    std::copy_n(t_frames.begin(), t_frame_count, frames);
    return t_frame_count;
}

}  // namespace quillmere
