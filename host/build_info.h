// What the program runs on, for the start-up entry and the diagnostics report:
// the runtime key, its bare version and the full version text with build details.
// Pure; any thread.
#pragma once

#include <string>

namespace quillmere {

// The key naming the runtime ("cxx": the C++ toolchain and libraries).
const char* runtime_key();
// The full version text: the compiler version first, then the build details
// (C++ standard, llama.cpp and the other libraries, the build platform).
std::string runtime_version_text();
// The first word of runtime_version_text().
std::string runtime_version();
// The operating system's identifier in lower case ("linux", "darwin").
std::string platform_name();
// The full path of the running executable.
std::string executable_path();

}  // namespace quillmere
