// What the two note generation benchmarks share: the worked-example record, a
// scratch home, quiet standard output, timing of a first token on an instance,
// and reading a note's event stream from the in-process service.
//
// Threading: the benchmarks run these on their main thread; time_first_token takes
// the instance's completion lock for the completion it times.
#pragma once

#include "model/model_instance.h"
#include "service/json.h"
#include "support/tiny_gguf.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quillmere::bench {

using Clock = std::chrono::steady_clock;

extern const std::string SYSTEM;
// The worked example of the user prompt builder, and its scratch notes.
extern const char* const REFERENCE_NOTES;
// Sentences added to the notes of warm runs, so that each warm note differs from
// the one before it.
extern const std::vector<std::string> NOTE_VARIATIONS;

Json record_with_notes(const std::string& notes);

// The words of the prompts and of the worked example join the model's vocabulary,
// as a real tokenizer holds them, so text tokenises into about one token per word.
std::vector<std::string> note_words();

double seconds_between(Clock::time_point from, Clock::time_point to);
double median(std::vector<double> values);
void progress(const std::string& bench, const std::string& text);

// A home directory of our own, removed with everything in it at the end.
class ScratchHome {
public:
    ScratchHome();
    ~ScratchHome();
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The application log echoes every entry to standard output; while this is held,
// standard output goes nowhere, so that the output is the table alone.
class QuietStdout {
public:
    QuietStdout();
    ~QuietStdout();
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_ = -1;
};

// REQUIRES: the instance's completion lock held. The context forgets every token
// it holds and the saved state, as after a fresh load.
void forget_prompt_cache(ModelInstance& instance);

struct FirstToken {
    double seconds = 0;
    int prompt_tokens = 0;
    int reused_tokens = 0;
};

// From the making of the completion (layout and tokenising of the prompt) to its
// first sampled token, shown or not; cold: with nothing cached.
FirstToken time_first_token(ModelInstance& instance, const std::string& user, bool cold);

// One note's generation, from its first piece of text (or event) to its end.
struct NoteRun {
    double seconds = 0;
    int events = 0;  // pieces with text: what the stream sends as token events
    int tokens = 0;  // generated tokens, where known
    // Per generated token, the time of next_piece() spent outside llama_decode
    // (sampling, text pieces), where known.
    double outside_decode = 0;
};

// Posts `body` to `path` on 127.0.0.1:port and reads the event stream as it
// arrives, noting when the first token event and the done event come in. Throws
// when the stream ends otherwise.
NoteRun streamed_note(int port, const std::string& path, const std::string& body);

// Tokens per second after the first: the first token's time belongs to the prompt.
double rate(const NoteRun& run);

}  // namespace quillmere::bench
