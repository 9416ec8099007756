// The version of the HTTP library, for the runtime's version text. Pure.
#pragma once

#include <string>

namespace quillmere {

std::string http_library_version();

}  // namespace quillmere
