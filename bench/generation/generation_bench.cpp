// Benchmark of note generation. A random-weight model shaped like a small chat
// model (a few hundred MB) is written into a scratch home directory at bench
// time and loaded through the real loader; on it, for the worked-example record:
//
//   - the time to the first token with nothing cached (cold) and with the
//     system part of the prompt reused from the previous note (warm);
//   - the token rate of a note streamed through POST /generate, served by the
//     in-process service on a loopback port, against a plain decode loop on the
//     same instance with the same seed and token limit (so both produce the
//     same tokens), and the time the stream adds per event.
//
//   generation_bench [--runs N] [--tokens N] [--architecture gemma4|gemma3|llama]
//
// The architecture is by default the production model's family (gemma4).
//
// Prints one table of medians over N runs (default 3). A target that is missed
// is shown as missed; the program fails only when something does not work.
//
// Threading: the main thread runs the plain completions and reads the streams;
// the service runs each /generate on its connection's thread. Only one
// completion runs at a time: the main thread holds the instance's completion
// lock for each of its own and starts a stream only after the last has ended.
#include "bench_support.h"

#include "host/log.h"
#include "model/model_instance.h"
#include "model/model_manager.h"
#include "note/completion.h"
#include "note/generation.h"
#include "note/system_prompt.h"
#include "note/user_prompt.h"
#include "service/http.h"
#include "service/json.h"
#include "support/note_model.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using namespace bench;

// Sampling seeds tried in turn for the throughput runs (see choose_seed).
constexpr std::uint32_t FIRST_SEED = 20240305;
constexpr int SEED_ATTEMPTS = 6;
// Events the service path alone is timed over (the note's pieces, repeated).
constexpr int REPLAY_EVENTS = 2000;
// About 200 MB of 32-bit weights; the system prompt alone is some 2,600 tokens,
// which one inference thread reads in well under a minute at this size.
constexpr std::uint32_t BLOCK_COUNT = 8;
constexpr std::uint32_t SLIDING_WINDOW = 512;

struct Options {
    int runs = 3;
    int tokens = 128;
    TinyArchitecture architecture = TinyArchitecture::Gemma4;
};

Options read_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument("missing value after " + name);
        const std::string value = argv[++i];
        if (name == "--runs") {
            options.runs = std::max(1, std::atoi(value.c_str()));
        } else if (name == "--tokens") {
            options.tokens = std::max(2, std::atoi(value.c_str()));
        } else if (name == "--architecture" && (value == "gemma4" || value == "gemma3" || value == "llama")) {
            options.architecture = value == "gemma4"   ? TinyArchitecture::Gemma4
                                   : value == "gemma3" ? TinyArchitecture::Gemma3
                                                       : TinyArchitecture::Llama;
        } else {
            throw std::invalid_argument("unknown option " + name + " " + value);
        }
    }
    return options;
}

TinyGgufOptions bench_model_options(const fs::path& path, TinyArchitecture architecture) {
    TinyGgufOptions options = tiny_gguf_options(architecture);
    options.path = path;
    options.embedding_length = 768;
    options.block_count = BLOCK_COUNT;
    options.head_count = 12;
    options.head_count_kv = 4;
    options.feed_forward_length = 2048;
    options.sliding_window = SLIDING_WINDOW;
    // gemma4: global layers 3 and 7 with heads twice as wide, the last four layers
    // sharing keys and values, as the production model's proportions go.
    options.head_length = 64;
    options.global_head_length = 128;
    options.global_layer_interval = 4;
    options.shared_kv_layers = 4;
    options.per_layer_embedding_length = 64;
    options.words = note_words();
    return options;
}

SamplingSettings bench_settings(int tokens, std::uint32_t seed = FIRST_SEED) {
    SamplingSettings settings;
    settings.seed = seed;
    settings.max_new_tokens = tokens;
    return settings;
}

NoteRun plain_loop(ModelInstance& instance, const std::string& user, int tokens, std::uint32_t seed,
                   std::vector<std::string>* pieces = nullptr, Sampler sampler = Sampler::Nucleus) {
    std::lock_guard lock(instance.completion_lock);
    SamplingSettings settings = bench_settings(tokens, seed);
    settings.sampler = sampler;
    Completion completion(instance, SYSTEM, user, settings);
    completion.start();
    NoteRun run;
    std::optional<Clock::time_point> first;
    const auto begin = Clock::now();
    while (auto piece = completion.next_piece()) {
        if (piece->empty()) continue;
        if (!first) first = Clock::now();
        ++run.events;
        if (pieces) pieces->push_back(std::move(*piece));
    }
    if (!first) throw std::runtime_error("the plain loop produced no text");
    const auto end = Clock::now();
    run.seconds = seconds_between(*first, end);
    run.tokens = static_cast<int>(completion.generated_tokens().size());
    const double decode = std::chrono::duration<double>(completion.generation_decode_time()).count();
    run.outside_decode = (seconds_between(begin, end) - decode) / std::max(1, run.tokens);
    return run;
}

// The sampling seed of the throughput runs. A random model may end its note at
// any token; the rates are taken over notes that run to the token limit, so the
// seeds are tried in turn until one does (or the longest note's is taken). The
// trials also warm everything up before anything is timed. The pieces of the
// chosen note are kept for the replay.
std::uint32_t choose_seed(ModelInstance& instance, const std::string& user, int tokens, std::vector<std::string>& pieces) {
    std::uint32_t best = FIRST_SEED;
    int best_tokens = -1;
    for (int attempt = 0; attempt < SEED_ATTEMPTS; ++attempt) {
        const std::uint32_t seed = FIRST_SEED + static_cast<std::uint32_t>(attempt);
        std::vector<std::string> note;
        const NoteRun run = plain_loop(instance, user, tokens, seed, &note);
        if (run.tokens > best_tokens) {
            best = seed;
            best_tokens = run.tokens;
            pieces = std::move(note);
        }
        if (run.tokens >= tokens) break;
    }
    return best;
}

// Hands out recorded pieces as token events, then the done event: the service's
// share of a stream, without a model.
class Replay : public EventProducer {
public:
    explicit Replay(const std::vector<std::string>& pieces) : pieces_(pieces) {}
    std::optional<Json> next() override {
        if (sent_ < REPLAY_EVENTS) return Json{{"token", pieces_[static_cast<std::size_t>(sent_++) % pieces_.size()]}};
        if (sent_++ == REPLAY_EVENTS) return Json{{"done", true}};
        return std::nullopt;
    }

private:
    const std::vector<std::string>& pieces_;
    int sent_ = 0;
};

std::string joined(const std::vector<double>& values, double scale, int decimals) {
    std::string text;
    char number[32];
    for (const double value : values) {
        std::snprintf(number, sizeof number, "%.*f", decimals, value * scale);
        text += (text.empty() ? "" : " ") + std::string(number);
    }
    return text;
}

void print_row(const std::string& measure, double value, int decimals, const std::string& target, const std::string& runs) {
    // printf pads by bytes; the measure may hold a two-byte character.
    const auto continuation = std::count_if(measure.begin(), measure.end(), [](char c) { return (c & 0xC0) == 0x80; });
    std::printf("| %-*s | %10.*f | %-14s | %-26s |\n", static_cast<int>(38 + continuation), measure.c_str(), decimals, value,
                target.c_str(), runs.c_str());
}

std::string verdict(bool met, const char* target) { return std::string(target) + (met ? " met" : " MISSED"); }

int run_bench(const Options& options) {
    ScratchHome home;
    setenv("HOME", home.path().c_str(), 1);
    std::shared_ptr<ModelInstance> instance;
    std::uintmax_t model_bytes = 0;
    double load_seconds = 0;
    std::vector<FirstToken> cold;
    std::vector<FirstToken> warm;
    std::vector<NoteRun> plain;
    std::vector<NoteRun> chain;  // the plain loop sampling with llama.cpp's chain
    std::vector<NoteRun> streamed;
    std::vector<NoteRun> replayed;
    std::vector<std::string> pieces;
    std::uint32_t seed = FIRST_SEED;
    {
        QuietStdout quiet;
        prepare_data_dir();
        init_model_state();
        set_instance_loaded_hook(nullptr);  // nothing warms the cache behind our back
        fs::create_directories(MODEL_DIR);
        progress("generation bench", "writing the model");
        write_tiny_gguf(bench_model_options(MODEL_PATH, options.architecture));
        model_bytes = fs::file_size(MODEL_PATH);

        progress("generation bench", "loading the model");
        const auto load_begin = Clock::now();
        instance = get_llm();
        load_seconds = seconds_between(load_begin, Clock::now());
        if (!instance) throw std::runtime_error("the model did not load: " + model_error().value_or("no reason given"));

        const std::string reference_user = build_user_prompt(record_with_notes(REFERENCE_NOTES));
        for (int i = 0; i < options.runs; ++i) {
            progress("generation bench", "first token, run " + std::to_string(i + 1) + " of " + std::to_string(options.runs));
            cold.push_back(time_first_token(*instance, reference_user, true));
            const std::string notes = std::string(REFERENCE_NOTES) + NOTE_VARIATIONS[static_cast<std::size_t>(i) % NOTE_VARIATIONS.size()];
            warm.push_back(time_first_token(*instance, build_user_prompt(record_with_notes(notes)), false));
        }

        progress("generation bench", "choosing the sampling seed");
        seed = choose_seed(*instance, reference_user, options.tokens, pieces);
        set_generation_seed(seed);
        set_generation_token_limit(options.tokens);
        App app((home.path() / "templates").string(), (home.path() / "static").string());
        app.route("POST", "/generate", generate);
        app.route("POST", "/replay", [&pieces](const Request&) { return event_stream_reply(std::make_shared<Replay>(pieces)); });
        const int port = app.start_in_background();
        const std::string body = record_with_notes(REFERENCE_NOTES).dump();
        for (int i = 0; i < options.runs; ++i) {
            progress("generation bench", "throughput, run " + std::to_string(i + 1) + " of " + std::to_string(options.runs));
            // Turn about which goes first, so that a drift in the machine's speed
            // does not favour one of them.
            if (i % 2 == 0) plain.push_back(plain_loop(*instance, reference_user, options.tokens, seed));
            streamed.push_back(streamed_note(port, "/generate", body));
            if (i % 2 == 1) plain.push_back(plain_loop(*instance, reference_user, options.tokens, seed));
            replayed.push_back(streamed_note(port, "/replay", "{}"));
            chain.push_back(plain_loop(*instance, reference_user, options.tokens, seed, nullptr, Sampler::LlamaChain));
        }
        app.stop();
    }

    // Each ratio is taken within one run, whose two halves ran back to back
    // under the same load; the table shows the median of the runs' ratios.
    std::vector<double> cold_s, warm_s, warm_ratio, plain_rate, stream_rate, stream_ratio, overhead_us, replay_us, outside_us, chain_outside_us;
    bool same_events = true;
    for (int i = 0; i < options.runs; ++i) {
        cold_s.push_back(cold[i].seconds);
        warm_s.push_back(warm[i].seconds);
        warm_ratio.push_back(warm[i].seconds / cold[i].seconds);
        plain_rate.push_back(rate(plain[i]));
        stream_rate.push_back(rate(streamed[i]));
        stream_ratio.push_back(stream_rate.back() / plain_rate.back());
        same_events = same_events && plain[i].events == streamed[i].events;
        overhead_us.push_back((streamed[i].seconds - plain[i].seconds) / std::max(1, streamed[i].events - 1) * 1e6);
        replay_us.push_back(replayed[i].seconds / (replayed[i].events - 1) * 1e6);
        outside_us.push_back(plain[i].outside_decode * 1e6);
        chain_outside_us.push_back(chain[i].outside_decode * 1e6);
        same_events = same_events && chain[i].events == plain[i].events;
    }
    const double warm_ratio_median = median(warm_ratio);
    const double stream_ratio_median = median(stream_ratio);

    const char* layout = options.architecture == TinyArchitecture::Gemma4
                             ? "gemma4: sliding window (512) with every fourth layer global, per-layer embeddings,\n"
                               "          the last 4 layers sharing keys and values"
                         : options.architecture == TinyArchitecture::Gemma3
                             ? "gemma3: sliding-window attention (512) on 5 of 6 layers"
                             : "llama: full attention";
    std::printf("Note generation on the worked-example record, medians of %d runs\n", options.runs);
    std::printf("  model:  %.0f MB of random weights; %u layers, 768 wide, 12 heads (4 key/value);\n          %s\n",
                static_cast<double>(model_bytes) / 1048576.0, BLOCK_COUNT, layout);
    std::printf("  prompt: %d tokens; the %d of the system part are reused when warm\n", cold.front().prompt_tokens,
                warm.front().reused_tokens);
    std::printf("  notes:  %d tokens (limit %d), %d token events, sampling seed %u\n", plain.front().tokens, options.tokens,
                plain.front().events, seed);
    std::printf("  %d inference thread(s) on %u processors; model loaded in %.1f s\n\n",
                thread_count_for(std::thread::hardware_concurrency()), std::thread::hardware_concurrency(), load_seconds);
    std::printf("| %-38s | %10s | %-14s | %-26s |\n", "measure", "median", "target", "runs");
    std::printf("|%s|%s|%s|%s|\n", std::string(40, '-').c_str(), std::string(12, '-').c_str(),
                std::string(16, '-').c_str(), std::string(28, '-').c_str());
    print_row("first token, cold (ms)", median(cold_s) * 1e3, 0, "", joined(cold_s, 1e3, 0));
    print_row("first token, warm (ms)", median(warm_s) * 1e3, 0, "", joined(warm_s, 1e3, 0));
    print_row("warm / cold", warm_ratio_median, 3, verdict(warm_ratio_median <= 0.25, "<= 0.25"), joined(warm_ratio, 1, 3));
    print_row("plain decode loop (tokens/s)", median(plain_rate), 2, "", joined(plain_rate, 1, 2));
    print_row("streamed through /generate (tokens/s)", median(stream_rate), 2, "", joined(stream_rate, 1, 2));
    print_row("streamed / plain", stream_ratio_median, 3, verdict(stream_ratio_median >= 0.95, ">= 0.95"),
              joined(stream_ratio, 1, 3));
    print_row("per token outside decode (\xC2\xB5s)", median(outside_us), 0, "", joined(outside_us, 1, 0));
    print_row("  the same, llama.cpp's sampler (\xC2\xB5s)", median(chain_outside_us), 0, "", joined(chain_outside_us, 1, 0));
    print_row("overhead per event (\xC2\xB5s)", median(overhead_us), 0, "", joined(overhead_us, 1, 0));
    print_row("service alone, per event (\xC2\xB5s)", median(replay_us), 1, "", joined(replay_us, 1, 1));
    std::printf("\nRatios are medians of each run's own ratio. Per token outside decode: the plain loop's time in\n"
                "next_piece() beyond llama_decode (sampling over the vocabulary, text pieces), per generated token;\n"
                "beside it the same loop sampling with llama.cpp's own sampler chain (the same tokens).\n"
                "Overhead per event: (streamed time - plain time) / events, first event to done. Service alone:\n"
                "the note's pieces replayed through the same service without a model (%d events).\n",
                REPLAY_EVENTS);
    if (!same_events) {
        std::printf("\nNote: the stream and the plain loop sent different numbers of events; the rates still compare,\n"
                    "but the two did not produce the same text.\n");
    }

    instance.reset();
    init_model_state();  // drops the loader's reference before the model file goes
    return 0;
}

}  // namespace
}  // namespace quillmere

int main(int argc, char** argv) {
    try {
        return quillmere::run_bench(quillmere::read_options(argc, argv));
    } catch (const std::exception& failure) {
        std::cerr << "generation bench: " << failure.what() << std::endl;
        return 1;
    }
}
