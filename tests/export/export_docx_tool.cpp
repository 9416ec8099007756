// Test tool for the reader-based checks of the export (check_docx.py): sends one
// request body through the real route handler and writes what it answered.
//
//   export_docx_tool <body-file> <out-dir>
//
// Writes <out-dir>/reply.json (status, kind, content type, file name, extra
// headers and the JSON reply) and, for an attachment, <out-dir>/body.docx. The
// data directory and log are those of $HOME, which the caller points at a
// temporary directory. Single-threaded.
#include "export/docx_export.h"
#include "host/log.h"

#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv) {
    using namespace quillmere;
    if (argc != 3) {
        std::cerr << "usage: export_docx_tool <body-file> <out-dir>\n";
        return 2;
    }
    prepare_data_dir();
    std::ifstream in(argv[1], std::ios::binary);
    Request request;
    request.method = "POST";
    request.path = "/export/docx";
    request.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());

    const Reply reply = export_docx(request);

    Json headers = Json::array();
    for (const auto& [name, value] : reply.headers) {
        headers.push_back(Json::array({name, value}));
    }
    Json summary = {
        {"status", reply.status},
        {"attachment", reply.kind == Reply::Kind::Attachment},
        {"content_type", reply.content_type},
        {"filename", reply.filename},
        {"headers", headers},
        {"json", reply.json},
    };
    const std::string out_dir = argv[2];
    std::ofstream(out_dir + "/reply.json", std::ios::binary) << summary.dump(2, ' ', true);
    if (reply.kind == Reply::Kind::Attachment) {
        std::ofstream(out_dir + "/body.docx", std::ios::binary) << reply.body;
    }
    return 0;
}
