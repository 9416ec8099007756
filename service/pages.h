// The service's own HTML error pages: short, naming the status, never showing
// internal details. Pure; any thread.
#pragma once

#include <string>

namespace quillmere {

std::string error_page(int status);

}  // namespace quillmere
