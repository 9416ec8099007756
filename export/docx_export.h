// The route POST /export/docx: the session record and the four section texts of
// the note, laid out as a progress-note document and sent back as an attachment.
//
// Threading: each request builds its own document on its own thread; nothing is
// shared but the log, which is written only when an export fails.
#pragma once

#include "service/http.h"

#include <string>
#include <string_view>

namespace quillmere {

inline constexpr const char* DOCX_CONTENT_TYPE =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

// The route handler. Never fails: any failure of the export is logged with its
// stack trace and answered with the 500 JSON error reply "docx export failed: {e}".
Reply export_docx(const Request& request);
// The export itself: reads the body, builds the note and returns the attachment.
// Every failure propagates to export_docx.
Reply _export_docx_impl(const Request& request);

// `name` with path separators, control characters and bytes that are not UTF-8
// each replaced by "_"; the attachment's file name.
std::string safe_filename(std::string_view name);

// The whole value of the Content-Disposition header that offers `filename` as an
// attachment: an ASCII `filename` parameter for every reader and an RFC 5987
// `filename*` in UTF-8 for the rest. Whatever `filename` holds, the value is one
// header line of printable ASCII and names no path: path separators, control
// characters and bytes that are not UTF-8 become "_" first. Pure.
std::string content_disposition(std::string_view filename);

}  // namespace quillmere
