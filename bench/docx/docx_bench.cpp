// Benchmark of the DOCX export: the median time of one whole export of a session
// record (reading the JSON body, building the note, saving the package), through
// the real route handler, as POST /export/docx runs it.
//
//   docx_bench <record.json> [runs]
//
// Prints one line: "median_ms <value> runs <n> bytes <document size> faults
// <page faults per export>", the last the minor page faults of the timed runs
// divided by their number: an export that grows the heap and gives it back
// faults its pages in again every time. Exits 1 when the export does not answer
// with the attachment. Single-threaded.
#include "export/docx_export.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include <sys/resource.h>

namespace {

long minor_faults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quillmere;
    if (argc < 2) {
        std::cerr << "usage: docx_bench <record.json> [runs]\n";
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    std::ifstream in(argv[1], std::ios::binary);
    Request request;
    request.method = "POST";
    request.path = "/export/docx";
    request.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());

    std::size_t bytes = 0;
    for (int i = 0; i < 5; ++i) {  // warm-up
        const Reply reply = export_docx(request);
        if (reply.status != 200) {
            std::cerr << "docx_bench: the export failed: " << reply.json.dump() << "\n";
            return 1;
        }
        bytes = reply.body.size();
    }
    std::vector<double> times;
    times.reserve(runs);
    const long faults_before = minor_faults();
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const Reply reply = export_docx(request);
        const auto end = std::chrono::steady_clock::now();
        if (reply.status != 200) {
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const double faults = static_cast<double>(minor_faults() - faults_before) / runs;
    std::sort(times.begin(), times.end());
    const double median = runs % 2 ? times[runs / 2] : (times[runs / 2 - 1] + times[runs / 2]) / 2;
    std::printf("median_ms %.4f runs %d bytes %zu faults %.2f\n", median, runs, bytes, faults);
    return 0;
}
