// Fuzz target: arbitrary bytes as the body of POST /export/docx, through the real
// route handler. The handler must never let a failure escape; it answers either
// the attachment, a package whose every part is well-formed XML (libxml2) with a
// Content-Disposition value of one line of printable ASCII, or the 500 JSON error
// reply "docx export failed: ...". A body that reads as a session record must
// always give the attachment. The same bytes, valid UTF-8 or not, are also put
// straight into a run, a table cell and the footer of a document of the writer.
//
// The handler logs each failure: the log goes to a temporary HOME that is removed
// at exit, and its echo on standard output is discarded (libFuzzer reports on
// standard error). Single-threaded, as libFuzzer runs it.
#include "export/docx_export.h"
#include "export/docx_writer.h"
#include "host/log.h"
#include "note/session_record.h"
#include "service/json.h"
#include "tests/export/package_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

using namespace quillmere;

constexpr std::string_view FAILURE_PREFIX = "docx export failed: ";
std::string g_home;
unsigned g_runs = 0;

void check(bool condition) {
    if (!condition) std::abort();
}

// The package opens, holds the main parts, and every part is well-formed XML.
void check_package(const std::string& bytes) {
    const auto parts = testing::unzip_parts(bytes);
    for (const char* required : {"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                                 "word/_rels/document.xml.rels", "word/styles.xml"}) {
        check(parts.count(required) == 1);
    }
    for (const auto& [name, data] : parts) {
        check(testing::parse_xml(data) != nullptr);
    }
}

bool reads_as_record(std::string_view body) {
    try {
        read_session_record(parse_json(body), ReadFor::Export);
        return true;
    } catch (const BadRequest&) {
    } catch (const RecordError&) {
    }
    return false;
}

void export_body(std::string_view body) {
    Request request;
    request.method = "POST";
    request.path = "/export/docx";
    request.body = std::string(body);
    const Reply reply = export_docx(request);
    if (reply.status == 200) {
        check(reply.kind == Reply::Kind::Attachment);
        check_package(reply.body);
        bool disposition = false;
        for (const auto& [name, value] : reply.headers) {
            for (const char c : value) {
                check(c >= 0x20 && c < 0x7F);
            }
            disposition = disposition || name == "Content-Disposition";
        }
        check(disposition);
        check(reply.filename.find_first_of("/\\\r\n") == std::string::npos);
    } else {
        check(reply.status == 500 && reply.kind == Reply::Kind::Json);
        const std::string error = reply.json.at("error").get<std::string>();
        check(error.starts_with(FAILURE_PREFIX));
        check(!reads_as_record(body));  // a readable record never fails to export
    }
}

void write_raw_text(std::string_view text) {
    docx::Document doc;
    doc.sections()[0].default_footer().add_paragraph(std::string(text));
    doc.add_paragraph(std::string(text)).runs()[0].bold = !text.empty();
    docx::Table& table = doc.add_table(1, 2);
    table.set_style("Table Grid");
    table.cell(0, 0).first_paragraph().add_run(std::string(text));
    table.cell(0, 1).first_paragraph().add_run(std::string(text.substr(text.size() / 2)));
    doc.add_paragraph();
    check_package(doc.save());
}

void remove_home() {
    std::error_code error;
    std::filesystem::remove_all(g_home, error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/quillmere-export-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    g_home = pattern;
    setenv("HOME", g_home.c_str(), 1);
    prepare_data_dir();
    std::atexit(remove_home);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    export_body(input);
    if (!input.empty()) {
        write_raw_text(input);
    }
    if (++g_runs % 1000 == 0) {
        trim_log();
    }
    return 0;
}
