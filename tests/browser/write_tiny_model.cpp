// Writes the tiny random-weight test model to the path given on the command line,
// for the end-to-end browser tests, which are driven from node and need a model file
// that the real program can load and run a whole note prompt on. It is of the
// production model's family (gemma4: its turn markers, thought channel and layer
// layout), so the page meets what a clinician's model sends. The note model's
// vocabulary holds the words of the prompts, so the prompt fits the model's context.
// Single-threaded; exits 0 when the file is written.
#include "support/note_model.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <model file to write>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path path = argv[1];
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        quillmere::write_note_model(path, quillmere::TinyArchitecture::Gemma4);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "writing the tiny model failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
