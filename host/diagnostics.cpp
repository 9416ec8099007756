// The diagnostics report. The log is read without the log lock, so an entry
// being written at that moment may show cut short as the last line. Only the end
// of the log that the report shows is read, however long the file.
#include "host/diagnostics.h"

#include "host/build_info.h"
#include "host/log.h"
#include "host/startup.h"
#include "model/model_manager.h"
#include "service/utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace quillmere {
namespace {

constexpr std::uintmax_t MIB = 1048576;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

double megabytes_one_decimal(std::uintmax_t bytes) {
    // Tenths of a MiB, rounded exactly in integers: halves go to the even tenth.
    const std::uintmax_t scaled = bytes * 10;
    std::uintmax_t tenths = scaled / MIB;
    const std::uintmax_t rest = scaled % MIB;
    if (rest * 2 > MIB || (rest * 2 == MIB && tenths % 2 == 1)) ++tenths;
    return static_cast<double>(tenths) / 10.0;
}

std::string log_tail(const std::string& path, std::size_t limit) {
    const auto could_not_read = [](const std::string& reason) { return "(could not read log: " + reason + ")"; };
    try {
        // Only the end of the file is read: `limit` characters take at most four
        // bytes each, and a line end read as one character at most two. Read
        // through the C library, whose reads report their errors: a stream buffer
        // would read a directory standing at the path as an empty file.
        const std::size_t window = 4 * limit + 4;
        std::string raw;
        bool cut = false;  // the window begins after the start of the file
        {
            const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
            if (!file) return could_not_read(std::strerror(errno));
            if (std::fseek(file.get(), 0, SEEK_END) == 0) {
                const long size = std::ftell(file.get());
                if (size > static_cast<long>(window)) {
                    cut = std::fseek(file.get(), size - static_cast<long>(window), SEEK_SET) == 0;
                    if (!cut) return could_not_read(std::strerror(errno));
                } else {
                    std::rewind(file.get());
                }
            }
            char buffer[65536];
            // The file may grow while it is read: take no more than the window.
            while (raw.size() < window) {
                const std::size_t got = std::fread(buffer, 1, std::min(sizeof buffer, window - raw.size()), file.get());
                raw.append(buffer, got);
                if (got > 0) continue;
                if (std::ferror(file.get())) return could_not_read(std::strerror(errno));
                break;
            }
        }
        // A window that begins inside a character begins at the next one.
        std::size_t first = 0;
        if (cut) {
            while (first < 3 && first < raw.size() && (static_cast<unsigned char>(raw[first]) & 0xC0) == 0x80) ++first;
        }

        // Validate and fold line ends in one pass, remembering where each character starts.
        std::string text;
        text.reserve(raw.size());
        std::vector<std::size_t> starts;
        for (std::size_t i = first; i < raw.size();) {
            const std::size_t length = decode_utf8(raw, i).second;
            if (length == 0) return could_not_read("invalid UTF-8 in the log's last " + std::to_string(raw.size() - i) + " bytes");
            starts.push_back(text.size());
            if (raw[i] == '\r') {
                text += '\n';
                i += (i + 1 < raw.size() && raw[i + 1] == '\n') ? 2 : 1;
                continue;
            }
            text.append(raw, i, length);
            i += length;
        }
        if (starts.size() <= limit) return text;
        return text.substr(starts[starts.size() - limit]);
    } catch (const std::exception& failure) {
        return could_not_read(failure.what());
    }
}

Reply diagnostics_route(const Request&) {
    Json report = Json::object();
    report["log_path"] = log_path();
    report["model_path"] = MODEL_PATH;
    std::error_code error;
    const bool exists = std::filesystem::exists(MODEL_PATH, error);
    report["model_exists"] = exists;
    const auto size = exists ? std::filesystem::file_size(MODEL_PATH, error) : 0;
    if (!exists) {
        report["model_size_mb"] = 0;
    } else {
        report["model_size_mb"] = megabytes_one_decimal(error ? 0 : size);
    }
    report["frozen"] = is_packaged();
    report["base_path"] = resource_base();
    report[runtime_key()] = runtime_version_text();
    const auto load_error = model_error();
    report["error"] = load_error ? Json(*load_error) : Json(nullptr);
    report["prompt_state"] = prompt_state_report();  // the system-prompt state file: path and size
    report["log"] = log_tail(log_path());
    return json_reply(std::move(report));
}

}  // namespace quillmere
