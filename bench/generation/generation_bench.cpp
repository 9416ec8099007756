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
//   generation_bench [--runs N] [--tokens N] [--architecture gemma3|llama]
//
// Prints one table of medians over N runs (default 3). A target that is missed
// is shown as missed; the program fails only when something does not work.
//
// Threading: the main thread runs the plain completions and reads the streams;
// the service runs each /generate on its connection's thread. Only one
// completion runs at a time: the main thread holds the instance's completion
// lock for each of its own and starts a stream only after the last has ended.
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

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Sampling seeds tried in turn for the throughput runs (see choose_seed).
constexpr std::uint32_t FIRST_SEED = 20240305;
constexpr int SEED_ATTEMPTS = 6;
// Events the service path alone is timed over (the note's pieces, repeated).
constexpr int REPLAY_EVENTS = 2000;
// About 200 MB of 32-bit weights; the system prompt alone is some 2,600 tokens,
// which one inference thread reads in well under a minute at this size.
constexpr std::uint32_t BLOCK_COUNT = 8;
constexpr std::uint32_t SLIDING_WINDOW = 512;

const std::string SYSTEM(SYSTEM_PROMPT);

// The worked example of the user prompt builder; the notes vary between runs.
constexpr const char* REFERENCE_RECORD = R"json({
  "client_id": "J.D.",
  "session_date": "2024-03-05",
  "session_type": "Telehealth (video)",
  "duration": 50,
  "cpt_code": "90834",
  "diagnosis_codes": ["F41.1", "F32.0"],
  "treatment_goals": "  Reduce worry episodes to 2 per week.\n",
  "notes": "",
  "mental_status": {"Appearance": "Well-groomed", "Mood": "", "Orientation": "X3: Oriented to person, place, and time"},
  "assessment_scores": {"GAD-7": 12, "PHQ-9": ""},
  "interventions": ["CBT", "Diaphragmatic breathing"],
  "safety_assessment": {
    "denies_all_risk": false,
    "areas": [{"area": "Suicidal ideation", "level": "Low", "intent_to_act": " Denied ",
               "plan_to_act": "", "protective_factors": "Family support"}]
  }
})json";
constexpr const char* REFERENCE_NOTES = "Client reports work stress; practiced breathing in session.";
// Sentences added to the notes of the warm runs, so that each warm note differs
// from the one before it.
constexpr const char* NOTE_VARIATIONS[] = {
    " Sleep onset improved on two nights.",
    " Discussed a conflict with a sibling; used role play.",
    " Worry episodes down to four this week.",
    " Reports better sleep after the breathing practice.",
    " Missed one homework exercise because of a deadline.",
};

struct Options {
    int runs = 3;
    int tokens = 128;
    TinyArchitecture architecture = TinyArchitecture::Gemma3;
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
        } else if (name == "--architecture" && (value == "gemma3" || value == "llama")) {
            options.architecture = value == "llama" ? TinyArchitecture::Llama : TinyArchitecture::Gemma3;
        } else {
            throw std::invalid_argument("unknown option " + name + " " + value);
        }
    }
    return options;
}

double seconds_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void progress(const std::string& text) { std::cerr << "generation bench: " << text << std::endl; }

// A home directory of our own, removed with everything in it at the end.
class ScratchHome {
public:
    ScratchHome() {
        std::string pattern = (fs::temp_directory_path() / "quillmere-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch directory");
        path_ = pattern;
    }
    ~ScratchHome() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The application log echoes every entry to standard output; while it is held,
// standard output goes nowhere, so that the output is the table alone.
class QuietStdout {
public:
    QuietStdout() {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ < 0 || null < 0) throw std::runtime_error("cannot redirect standard output");
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_ = -1;
};

struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

Json record_with_notes(const std::string& notes) {
    Json record = Json::parse(REFERENCE_RECORD);
    record["notes"] = notes;
    return record;
}

// The words of the record join the model's vocabulary, as a real tokenizer
// would hold them, so the user part tokenises into about one token per word.
void add_words(const std::string& text, std::set<std::string>& words) {
    std::string word;
    for (const char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
        } else {
            if (word.size() >= 2) words.insert(word);
            word.clear();
        }
    }
}

TinyGgufOptions bench_model_options(const fs::path& path, TinyArchitecture architecture) {
    TinyGgufOptions options = note_model_options(path, architecture);
    options.embedding_length = 768;
    options.block_count = BLOCK_COUNT;
    options.head_count = 12;
    options.head_count_kv = 4;
    options.feed_forward_length = 2048;
    options.sliding_window = SLIDING_WINDOW;
    std::set<std::string> words(options.words.begin(), options.words.end());
    add_words(build_user_prompt(record_with_notes(REFERENCE_NOTES)), words);
    for (const char* variation : NOTE_VARIATIONS) add_words(variation, words);
    options.words.assign(words.begin(), words.end());
    return options;
}

SamplingSettings bench_settings(int tokens, std::uint32_t seed = FIRST_SEED) {
    SamplingSettings settings;
    settings.seed = seed;
    settings.max_new_tokens = tokens;
    return settings;
}

// REQUIRES: the instance's completion lock held. The context forgets every
// token it holds and the saved state, as after a fresh load.
void forget_prompt_cache(ModelInstance& instance) {
    llama_memory_clear(llama_get_memory(instance.context.get()), true);
    instance.cached_tokens.clear();
    instance.checkpoint_tokens.clear();
    instance.checkpoint_state.clear();
}

struct FirstToken {
    double seconds = 0;
    int prompt_tokens = 0;
    int reused_tokens = 0;
};

// From the making of the completion (layout and tokenising of the prompt) to
// its first piece of text.
FirstToken time_first_token(ModelInstance& instance, const std::string& user, bool cold) {
    std::lock_guard lock(instance.completion_lock);
    if (cold) forget_prompt_cache(instance);
    const auto begin = Clock::now();
    Completion completion(instance, SYSTEM, user, bench_settings(1 << 16));
    completion.start();
    while (auto piece = completion.next_piece()) {
        if (!piece->empty()) break;
    }
    return {seconds_between(begin, Clock::now()), completion.prompt_token_count(), completion.reused_token_count()};
}

// One note's generation, from its first piece of text (or event) to its end.
struct NoteRun {
    double seconds = 0;
    int events = 0;  // pieces with text: what the stream sends as token events
    int tokens = 0;  // generated tokens (the plain loop only)
};

NoteRun plain_loop(ModelInstance& instance, const std::string& user, int tokens, std::uint32_t seed,
                   std::vector<std::string>* pieces = nullptr) {
    std::lock_guard lock(instance.completion_lock);
    Completion completion(instance, SYSTEM, user, bench_settings(tokens, seed));
    completion.start();
    NoteRun run;
    std::optional<Clock::time_point> first;
    while (auto piece = completion.next_piece()) {
        if (piece->empty()) continue;
        if (!first) first = Clock::now();
        ++run.events;
        if (pieces) pieces->push_back(std::move(*piece));
    }
    if (!first) throw std::runtime_error("the plain loop produced no text");
    run.seconds = seconds_between(*first, Clock::now());
    run.tokens = static_cast<int>(completion.generated_tokens().size());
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

// Posts the record to `path` and reads the event stream as it arrives,
// noting when the first token event and the done event come in.
NoteRun streamed_note(int port, const std::string& path, const std::string& body) {
    Descriptor socket_fd(socket(AF_INET, SOCK_STREAM, 0));
    if (socket_fd.fd < 0) throw std::runtime_error("cannot open a socket");
    timeval limit{600, 0};
    setsockopt(socket_fd.fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_fd.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect to the service");
    }
    const std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    for (std::size_t sent = 0; sent < request.size();) {
        const auto n = send(socket_fd.fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) throw std::runtime_error("cannot send the request");
        sent += static_cast<std::size_t>(n);
    }

    // Each event is one chunk holding "data: {...}\n\n"; a JSON string never
    // holds an unescaped quote, so `data: {"` marks the start of an event.
    const std::string mark = "data: {\"";
    NoteRun run;
    std::string received;
    std::size_t scanned = 0;
    std::optional<Clock::time_point> first;
    std::optional<Clock::time_point> done;
    char buffer[16384];
    while (!done) {
        const auto n = recv(socket_fd.fd, buffer, sizeof buffer, 0);
        if (n <= 0) throw std::runtime_error("the stream ended before its done event");
        const auto arrived = Clock::now();
        received.append(buffer, static_cast<std::size_t>(n));
        if (!received.starts_with("HTTP/1.1 200") && received.find("\r\n") != std::string::npos) {
            throw std::runtime_error(path + " answered " + received.substr(0, received.find("\r\n")));
        }
        for (std::size_t at; (at = received.find(mark, scanned)) != std::string::npos; scanned = at + 1) {
            const std::string kind = received.substr(at + mark.size(), 6);
            if (kind.size() < 6) break;  // the rest of the event is still on its way
            if (kind == "token\"") {
                if (!first) first = arrived;
                ++run.events;
            } else if (kind.starts_with("done\"")) {
                done = arrived;
            } else {
                const std::size_t end = received.find('\n', at);
                if (end == std::string::npos) break;  // read the whole event first
                throw std::runtime_error("the stream ended with " + received.substr(at + 6, end - at - 6));
            }
        }
    }
    while (recv(socket_fd.fd, buffer, sizeof buffer, 0) > 0) {
        // The closing chunk; the service then closes the connection.
    }
    if (!first) throw std::runtime_error("the stream sent no token event");
    run.seconds = seconds_between(*first, *done);
    return run;
}

// Tokens per second after the first: the first token's time belongs to the
// prompt, which the first-token rows measure.
double rate(const NoteRun& run) { return run.events > 1 ? (run.events - 1) / run.seconds : 0.0; }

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
        progress("writing the model");
        write_tiny_gguf(bench_model_options(MODEL_PATH, options.architecture));
        model_bytes = fs::file_size(MODEL_PATH);

        progress("loading the model");
        const auto load_begin = Clock::now();
        instance = get_llm();
        load_seconds = seconds_between(load_begin, Clock::now());
        if (!instance) throw std::runtime_error("the model did not load: " + model_error().value_or("no reason given"));

        const std::string reference_user = build_user_prompt(record_with_notes(REFERENCE_NOTES));
        for (int i = 0; i < options.runs; ++i) {
            progress("first token, run " + std::to_string(i + 1) + " of " + std::to_string(options.runs));
            cold.push_back(time_first_token(*instance, reference_user, true));
            const std::string notes = std::string(REFERENCE_NOTES) + NOTE_VARIATIONS[i % std::size(NOTE_VARIATIONS)];
            warm.push_back(time_first_token(*instance, build_user_prompt(record_with_notes(notes)), false));
        }

        progress("choosing the sampling seed");
        seed = choose_seed(*instance, reference_user, options.tokens, pieces);
        set_generation_seed(seed);
        set_generation_token_limit(options.tokens);
        App app((home.path() / "templates").string(), (home.path() / "static").string());
        app.route("POST", "/generate", generate);
        app.route("POST", "/replay", [&pieces](const Request&) { return event_stream_reply(std::make_shared<Replay>(pieces)); });
        const int port = app.start_in_background();
        const std::string body = record_with_notes(REFERENCE_NOTES).dump();
        for (int i = 0; i < options.runs; ++i) {
            progress("throughput, run " + std::to_string(i + 1) + " of " + std::to_string(options.runs));
            // Turn about which goes first, so that a drift in the machine's speed
            // does not favour one of them.
            if (i % 2 == 0) plain.push_back(plain_loop(*instance, reference_user, options.tokens, seed));
            streamed.push_back(streamed_note(port, "/generate", body));
            if (i % 2 == 1) plain.push_back(plain_loop(*instance, reference_user, options.tokens, seed));
            replayed.push_back(streamed_note(port, "/replay", "{}"));
        }
        app.stop();
    }

    // Each ratio is taken within one run, whose two halves ran back to back
    // under the same load; the table shows the median of the runs' ratios.
    std::vector<double> cold_s, warm_s, warm_ratio, plain_rate, stream_rate, stream_ratio, overhead_us, replay_us;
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
    }
    const double warm_ratio_median = median(warm_ratio);
    const double stream_ratio_median = median(stream_ratio);

    const bool sliding = options.architecture == TinyArchitecture::Gemma3;
    std::printf("Note generation on the worked-example record, medians of %d runs\n", options.runs);
    std::printf("  model:  %.0f MB of random weights; %u layers, 768 wide, 12 heads (4 key/value), %s\n",
                static_cast<double>(model_bytes) / 1048576.0, BLOCK_COUNT,
                sliding ? "sliding-window attention (512) on 5 of 6 layers" : "full attention");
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
    print_row("overhead per event (\xC2\xB5s)", median(overhead_us), 0, "", joined(overhead_us, 1, 0));
    print_row("service alone, per event (\xC2\xB5s)", median(replay_us), 1, "", joined(replay_us, 1, 1));
    std::printf("\nRatios are medians of each run's own ratio. Overhead per event: (streamed time - plain time)\n"
                "/ events, first event to done. Service alone: the note's pieces replayed through the same service\n"
                "without a model (%d events).\n",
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
