// The diagnostics report, GET /diagnostics: paths, the model file, the run mode,
// the runtime, the last load error and the tail of the log. Changes nothing;
// runs on any request thread at any time.
#pragma once

#include "service/http.h"

#include <cstdint>
#include <string>

namespace quillmere {

Reply diagnostics_route(const Request&);

// A byte count in MiB rounded to one decimal, exact halves to the even tenth.
double megabytes_one_decimal(std::uintmax_t bytes);

// The last `limit` characters of the log at `path`, carriage returns (alone or
// before a line feed) read as line feeds; "(could not read log: {e})" on any
// failure, invalid UTF-8 included.
std::string log_tail(const std::string& path, std::size_t limit = 20000);

}  // namespace quillmere
