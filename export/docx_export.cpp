// POST /export/docx: reads the session record, builds the progress note in
// memory and sends it as an attachment, or logs the failure and answers 500.
// Also the attachment's header value, made safe whatever the session date holds.
//
// Threading: runs on the request's thread; touches no shared state but the log.
#include "export/docx_export.h"

#include "export/docx_note.h"
#include "service/utf8.h"
#include "host/log.h"
#include "note/session_record.h"

#include <ctime>
#include <exception>

namespace quillmere {

namespace {

std::tm local_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// RFC 5987 attr-char: what a filename* value may hold without percent-encoding.
bool is_attr_char(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    switch (c) {
    case '!': case '#': case '$': case '&': case '+': case '-': case '.':
    case '^': case '_': case '`': case '|': case '~':
        return true;
    default:
        return false;
    }
}

Reply export_failure(const std::string& what) {
    const std::string text = "docx export failed: " + what;
    try {
        log(with_stack_trace(text));
    } catch (...) {
        // Logging is best effort; the reply still goes out.
    }
    return json_error_reply(text, 500);
}

}  // namespace

std::string safe_filename(std::string_view name) {
    std::string safe;
    safe.reserve(name.size());
    std::size_t i = 0;
    while (i < name.size()) {
        const auto [code, length] = decode_utf8(name, i);
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        if (length == 0 || control || code == '/' || code == '\\') {
            safe += '_';
            i += length == 0 ? 1 : length;
        } else {
            safe.append(name.substr(i, length));
            i += length;
        }
    }
    return safe;
}

std::string content_disposition(std::string_view filename) {
    const std::string name = safe_filename(filename);
    // The plain parameter holds printable ASCII only, without the quote, the
    // backslash (readers disagree on escapes) and the percent sign (some readers
    // decode it); each other character becomes one "_".
    std::string fallback;
    std::string encoded;
    std::size_t i = 0;
    while (i < name.size()) {
        const auto [code, length] = decode_utf8(name, i);
        const bool plain = code >= 0x20 && code < 0x7F && code != '"' && code != '\\' && code != '%';
        fallback += plain ? static_cast<char>(code) : '_';
        i += length;
    }
    static constexpr char HEX[] = "0123456789ABCDEF";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (is_attr_char(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 0x0F];
        }
    }
    return "attachment; filename=\"" + fallback + "\"; filename*=UTF-8''" + encoded;
}

Reply _export_docx_impl(const Request& request) {
    const Json body = parse_json(request.body);
    const SessionRecord record = read_session_record(body, ReadFor::Export);
    const std::tm now = local_now();
    std::string bytes = build_progress_note(record, now).save();
    Reply reply = attachment_reply(std::move(bytes), DOCX_CONTENT_TYPE, safe_filename(docx_filename(record, now)));
    reply.headers.emplace_back("Content-Disposition", content_disposition(reply.filename));
    // The document is clinical data: no cache may keep a copy.
    reply.headers.emplace_back("Cache-Control", "no-store");
    return reply;
}

Reply export_docx(const Request& request) {
    try {
        return _export_docx_impl(request);
    } catch (const std::exception& e) {
        return export_failure(e.what());
    } catch (...) {
        return export_failure("unknown failure");
    }
}

}  // namespace quillmere
