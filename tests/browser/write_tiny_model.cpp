// Writes the tiny random-weight test model to the path given on the command line,
// for the end-to-end browser tests, which are driven from node and need a model file
// that the real program can load. Single-threaded; exits 0 when the file is written.
#include "support/tiny_gguf.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <model file to write>\n", argv[0]);
        return 2;
    }
    try {
        quillmere::TinyGgufOptions options;
        options.path = argv[1];
        quillmere::write_tiny_gguf(options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "writing the tiny model failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
